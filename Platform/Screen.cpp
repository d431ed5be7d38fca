/*
 * Keeps the registered screen size in process-wide atomics, one per dimension; both read 0 until a
 * size is set.
 */
#include "Platform/Screen.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<std::int32_t> gWidth{0};
std::atomic<std::int32_t> gHeight{0};
}  // namespace

ScreenSize mainScreenSize() { return ScreenSize{gWidth.load(), gHeight.load()}; }

void setMainScreenSize(ScreenSize size) {
    gWidth.store(size.width);
    gHeight.store(size.height);
}

}  // namespace platform
