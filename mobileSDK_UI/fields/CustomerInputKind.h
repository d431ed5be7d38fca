#pragma once

#include <memory>
#include <optional>

#include "mobileSDK_UI/fields/Characters.h"
#include "mobileSDK_UI/fields/CustomFormatterTransformation.h"
#include "mobileSDK_UI/fields/FieldServerType.h"
#include "mobileSDK_UI/fields/TextInputTraits.h"

namespace mobileSDK_UI {

// The six customer-field inputs; kinds without one of their own use Text.
enum class CustomerInputKind { Tel, Password, Number, Email, Date, Text };

CustomerInputKind customerInputKind(FieldServerType type);

// What an input kind gives the customer-field input base.
struct CustomerInputSettings {
    KeyboardType keyboardType = KeyboardType::Default;
    CharacterFilter isAllowedCharacter;
    std::shared_ptr<const CustomFormatterTransformation> transformation;
    std::optional<qsizetype> maxLength;
    bool isSecure = false;
};

CustomerInputSettings customerInputSettings(CustomerInputKind kind);

}  // namespace mobileSDK_UI
