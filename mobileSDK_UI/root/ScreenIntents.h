#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "mobileSDK_UI/contract/FieldValue.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/SavedAccount.h"
#include "mobileSDK_UI/root/FormData.h"
#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"

// What each screen can ask of the flow, in each screen's own case order. A screen's view model
// wraps these into a RootIntent.
namespace mobileSDK_UI {

struct PaymentMethodsIntent {
    struct PaySavedAccountWith {
        std::int64_t id = 0;
        std::string cvv;
        std::vector<FieldValue> customerFields;
    };
    // Pay with the merchant's token.
    struct PayToken {
        std::string cvv;
        std::vector<FieldValue> customerFields;
    };
    // `year` is the two digits typed.
    struct PayNewCardWith {
        std::string cvv;
        std::string pan;
        std::int32_t year = 0;
        std::int32_t month = 0;
        std::string cardHolder;
        bool saveCard = false;
        std::vector<FieldValue> customerFields;
    };
    struct PayAPS {
        std::shared_ptr<const PaymentMethod> method;
    };
    struct Delete {
        std::shared_ptr<const SavedAccount> account;
    };
    struct Select {
        PaymentMethodsListEntity entity;
    };
    struct PayWithApplePay {
        std::vector<FieldValue> customerFields;
        // Sent by the screen itself when it appears, not by a tap: the sheet opens so at most
        // once per flow.
        bool onAppear = false;
    };
    struct Store {
        FormData data;
        PaymentMethodsListEntity entity;
    };
    struct Close {};

    using Case = std::variant<PaySavedAccountWith, PayToken, PayNewCardWith, PayAPS, Delete, Select, PayWithApplePay,
                              Store, Close>;

    Case value;
};

struct CustomerFieldsScreenIntent {
    struct SendCustomerFields {
        std::vector<FieldValue> values;
    };
    struct Store {
        std::vector<FieldValue> values;
    };
    struct Close {};
    struct Back {};

    using Case = std::variant<SendCustomerFields, Store, Close, Back>;

    Case value;
};

struct ClarificationFieldsScreenIntent {
    struct SendFilledFields {
        std::vector<FieldValue> values;
    };
    struct Close {};
    struct Back {};

    using Case = std::variant<SendFilledFields, Close, Back>;

    Case value;
};

// A retry is offered exactly when the final state is a decline with try-again.
enum class ResultDeclineScreenIntent { Close, CloseTryAgain, TryAgain };

struct ThreeDSecureScreenIntent {
    // The URL of a page that finished loading.
    struct ThreeDSecure {
        std::string url;
    };
    struct Close {};
    // The page stopped working (its renderer ended): Close leaves at once, as a confirmed close
    // warning does, since there is no payment left to go on with on that page.
    struct Leave {};

    using Case = std::variant<ThreeDSecure, Close, Leave>;

    Case value;
};

// Leave: as the 3-D Secure screen's, for a page that stopped working.
enum class ApsScreenIntent { Close, ExecutePayment, Leave };
enum class InitialLoadingScreenIntent { Close };
enum class LoadingScreenIntent { Close };
enum class ResultSuccessScreenIntent { Close };
enum class NavigationComponentIntent { Close };

}  // namespace mobileSDK_UI
