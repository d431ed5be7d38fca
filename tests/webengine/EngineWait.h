#pragma once

#include <functional>

#include "tests/support/qt/FlowDriver.h"

namespace mobileSDK_UI::test {

// Runs the event loop until `done`, for up to 30 seconds: the engine's first page starts its
// renderer, which takes a while under the sanitizers.
inline bool waitFor(const std::function<bool()>& done) { return zelvo::test::waitFor(done, 30'000); }

}  // namespace mobileSDK_UI::test
