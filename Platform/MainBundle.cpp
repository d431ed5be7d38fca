/*
 * Keeps one process-wide bundle record behind a mutex; readers get a copy, which later
 * registrations leave unchanged.
 */
#include "Platform/MainBundle.h"

#include <mutex>

namespace platform {
namespace {
std::mutex gMutex;
BundleInfo gBundle;
}  // namespace

BundleInfo mainBundle() {
    std::lock_guard lock(gMutex);
    return gBundle;
}

void setMainBundle(BundleInfo info) {
    std::lock_guard lock(gMutex);
    gBundle = std::move(info);
}

}  // namespace platform
