#pragma once

#include <string_view>

namespace mobileSDK_UI {

// The kind of input the provider asks for a customer field; it picks the input shown.
enum class FieldServerType {
    Tel,
    Password,
    File,
    Textarea,
    Number,
    Search,
    Url,
    Email,
    Date,
    Text,
};

// Case name: "tel", "password", ..., "text".
std::string_view name(FieldServerType type);

}  // namespace mobileSDK_UI
