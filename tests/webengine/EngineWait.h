#pragma once

#include <functional>

#include "tests/support/qt/FlowDriver.h"

namespace mobileSDK_UI::test {

// Runs the event loop until `done`, for as long as a test waits for what it expects: the engine's
// first page starts its renderer, which takes a while under the sanitizers.
inline bool waitFor(const std::function<bool()>& done) { return zelvo::test::waitFor(done); }

}  // namespace mobileSDK_UI::test
