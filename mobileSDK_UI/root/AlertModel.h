#pragma once

#include <functional>
#include <string>
#include <variant>

#include "mobileSDK_UI/components/TypedFate.h"
#include "mobileSDK_UI/contract/CoreError.h"

namespace mobileSDK_UI {

// The one alert shown over the screens. Cases in tag order 0 to 5; a closure may be empty.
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

    // A web page's own alert, which the page waits on: `host` is the page's, `text` is already
    // cut to what is shown. onClose answers the page; confirmClose leaves the payment.
    struct PageMessage {
        std::string host;
        std::string text;
        std::function<void()> onClose;
        std::function<void()> confirmClose;
    };

    // A web page that answers none of the customer's keys for a while (its renderer busy or hung):
    // `paymentPage` for an alternative method's own page, else the bank's. onWait leaves the page
    // its time; confirmClose leaves the payment. Once the page answers (`answered`), the notice
    // says so and leads back to the page. `typed`: what of what was typed reaches the page.
    struct PageNotResponding {
        bool paymentPage = false;
        bool answered = false;
        std::function<void()> onWait;
        std::function<void()> confirmClose;
        TypedFate typed = TypedFate::Kept;
    };

    using Case = std::variant<FinalError, InfoError, CloseWarning, TokenizeResult, PageMessage, PageNotResponding>;

    Case value;
};

}  // namespace mobileSDK_UI
