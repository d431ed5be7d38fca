#pragma once

#include <functional>
#include <string>
#include <variant>

#include "mobileSDK_UI/contract/CoreError.h"

namespace mobileSDK_UI {

// The one alert shown over the screens. Cases in tag order 0 to 3; a closure may be empty.
struct AlertModel {
    // An error after which the flow ends; onClose ends it.
    struct FinalError {
        CoreError error;
        std::function<void()> onClose;
    };
    // An error after which the customer may go on.
    struct InfoError {
        CoreError error;
        std::function<void()> onClose;
    };
    // Whether to leave the payment; confirmClose leaves it.
    struct CloseWarning {
        std::function<void()> confirmClose;
    };
    // The outcome of a tokenize flow; onClose ends the flow.
    struct TokenizeResult {
        std::string message;
        std::function<void()> onClose;
    };

    using Case = std::variant<FinalError, InfoError, CloseWarning, TokenizeResult>;

    Case value;
};

}  // namespace mobileSDK_UI
