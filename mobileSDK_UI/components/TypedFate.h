#pragma once

#include <string_view>

namespace mobileSDK_UI {

// What becomes of what the customer typed for a web page while it did not answer, as the notice
// that it does not respond tells it: all of it reaches the page, none of it does, or the first
// part was dropped and the rest reaches it (a key is only ever dropped with those typed before it).
// Its value is what QML passes along.
enum class TypedFate { Kept = 0, Lost = 1, Partly = 2 };

// "kept", "lost", "partly"; a number QML passed that is none of them reads as kept.
constexpr std::string_view rawValue(TypedFate typed) {
    switch (typed) {
        case TypedFate::Lost:
            return "lost";
        case TypedFate::Partly:
            return "partly";
        default:
            return "kept";
    }
}

}  // namespace mobileSDK_UI
