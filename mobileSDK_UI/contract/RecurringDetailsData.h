#pragma once

#include <string>
#include <variant>

#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// The value of one recurring-payment row: a text shown as it is, or a key looked up in the
// localisation when the row is drawn.
struct RecurringDetailDescription {
    struct Value {
        std::string text;
        friend bool operator==(const Value&, const Value&) = default;
    };
    struct Localizable {
        L key;
        friend bool operator==(const Localizable&, const Localizable&) = default;
    };
    using Case = std::variant<Value, Localizable>;

    Case value;

    friend bool operator==(const RecurringDetailDescription&, const RecurringDetailDescription&) = default;
};

// One row of the recurring-payment details.
struct RecurringDetailsData {
    L title;
    RecurringDetailDescription description;

    friend bool operator==(const RecurringDetailsData&, const RecurringDetailsData&) = default;
};

}  // namespace mobileSDK_UI
