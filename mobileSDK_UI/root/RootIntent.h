#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

#include "mobileSDK_UI/components/TypedFate.h"
#include "mobileSDK_UI/root/ScreenIntents.h"

namespace mobileSDK_UI {

// The one intent type the root view model acts on. Cases in tag order 0 to 12.
struct RootIntent {
    struct PaymentMethodsScreenIntent {
        PaymentMethodsIntent intent;
    };
    struct CustomerFieldsScreenIntent {
        mobileSDK_UI::CustomerFieldsScreenIntent intent;
    };
    struct ClarificationFieldsScreenIntent {
        mobileSDK_UI::ClarificationFieldsScreenIntent intent;
    };
    struct DeclineScreenIntent {
        ResultDeclineScreenIntent intent;
    };
    struct ThreeDSecureScreenIntent {
        mobileSDK_UI::ThreeDSecureScreenIntent intent;
    };
    struct ApsScreenIntent {
        mobileSDK_UI::ApsScreenIntent intent;
    };
    struct InitialLoadingScreenIntent {
        mobileSDK_UI::InitialLoadingScreenIntent intent;
    };
    struct LoadingScreenIntent {
        mobileSDK_UI::LoadingScreenIntent intent;
    };
    // A button of the shown alert was pressed.
    struct AlertClosed {};
    struct SuccessScreenIntent {
        ResultSuccessScreenIntent intent;
    };
    struct NavigationIntent {
        NavigationComponentIntent intent;
    };
    // A web page's own alert (host and text as shown); `answer` lets the page go on.
    struct PageMessage {
        std::string host;
        std::string text;
        std::function<void()> answer;
    };
    // The web page stopped working (its renderer ended): its alert goes with it, unanswered.
    struct PageEnded {};
    // The web page answers none of the customer's keys for a while, or what is typed into it
    // reaches nothing; `wait` leaves it its time. `typed`: what becomes of what was typed.
    struct PageNotResponding {
        std::function<void()> wait;
        TypedFate typed = TypedFate::Kept;
    };
    // The web page told as not responding answered, or what waited for it was dropped since;
    // `typed`: what becomes of what was typed.
    struct PageRespondsAgain {
        TypedFate typed = TypedFate::Kept;
    };

    using Case = std::variant<PaymentMethodsScreenIntent, CustomerFieldsScreenIntent, ClarificationFieldsScreenIntent,
                              DeclineScreenIntent, ThreeDSecureScreenIntent, ApsScreenIntent,
                              InitialLoadingScreenIntent, LoadingScreenIntent, AlertClosed, SuccessScreenIntent,
                              NavigationIntent, PageMessage, PageEnded, PageNotResponding, PageRespondsAgain>;

    Case value;

    std::size_t tag() const { return value.index(); }
};

}  // namespace mobileSDK_UI
