/*
 * Builds a CustomerField in two lookups: the validator name picks a localisation key, and the key
 * picks the server text. The field receives the key as well as the text, so the key is there even
 * when no text was found.
 */
#include "TazuCore/mappers/customer/CustomerFieldsMapper.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "TazuCore/utils/OptionalList.h"

namespace tazu::core {
namespace {

// Visitor over the two kinds of TranslationValue; a null link message, or one without words, gives
// no text.
struct ErrorText {
    std::optional<std::string> operator()(const std::string& text) const { return text; }
    std::optional<std::string> operator()(const std::shared_ptr<const LinkMessage>& message) const {
        return message ? message->message : std::nullopt;
    }
};

}  // namespace

CustomerFieldsMapper::CustomerFieldsMapper(std::shared_ptr<const TranslationMap> translations,
                                           ValidatorMapper validatorMapper)
    : translations_(std::move(translations)), validatorMapper_(validatorMapper) {}

// The match is exact and case-sensitive: "Email" gives "message_invalid_email", while "email"
// gives the general key. The returned view points at constants, so it stays valid after the call.
std::string_view CustomerFieldsMapper::errorMessageKey(const std::optional<std::string>& validatorName) {
    if (validatorName) {
        for (const auto& [name, key] : kErrorMessageKeys) {
            if (name == *validatorName) return key;
        }
    }
    return kGeneralErrorMessageKey;
}

std::shared_ptr<const CustomerField> CustomerFieldsMapper::transform(const ApiInitCustomerField& f) const {
    const std::string key(errorMessageKey(f.validator));
    std::optional<std::string> errorMessage;
    if (translations_) {
        // When the server has no text under a specific key, the general key is not tried and the
        // error text stays absent.
        if (const TranslationValue* value = translations_->get(key)) errorMessage = std::visit(ErrorText{}, *value);
    }
    auto options = mapOptionalList<CustomerField::Options>(f.options, [](const ApiInitCustomerFieldOption& option) {
        return std::make_shared<const CustomerFieldOption>(option.name, option.value);
    });
    // Absent flags count as false, an absent type as Text, and an absent label is replaced by the
    // field's name.
    return std::make_shared<const CustomerField>(
        f.name, f.required.value_or(false), f.hidden.value_or(false), f.tokenize.value_or(false),
        f.type ? FieldServerTypeCompanion::from(*f.type) : FieldServerType::Text, f.hint, f.label.value_or(f.name),
        std::nullopt, f.validator, f.validator ? validatorMapper_.transform(*f.validator) : nullptr,
        std::move(errorMessage), key, std::move(options));
}

}  // namespace tazu::core
