/*
 * Builds customer fields and picks the name each one goes out under.
 */
#include "zelvoSDK/records/AdditionalField.h"

#include <utility>

namespace zelvoSDK {

AdditionalField::AdditionalField(AdditionalFieldType type, std::string value) : type(type), value(std::move(value)) {}

AdditionalField AdditionalField::custom(std::string customName, std::string value) {
    AdditionalField field(AdditionalFieldType::Custom, std::move(value));
    field.serverName = std::move(customName);
    return field;
}

std::string AdditionalField::wireName() const {
    if (type == AdditionalFieldType::Custom) return serverName;
    // The namespace must be spelled out: inside the class, plain `serverName` means the member
    // string, which hides the free function.
    return std::string(zelvoSDK::serverName(type));
}

}  // namespace zelvoSDK
