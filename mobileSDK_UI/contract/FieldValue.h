#pragma once

#include <string>

namespace mobileSDK_UI {

// One filled customer or clarification field: the field's name and the text entered.
struct FieldValue {
    std::string name;
    std::string value;

    friend bool operator==(const FieldValue&, const FieldValue&) = default;
};

}  // namespace mobileSDK_UI
