/*
 * Builds customer fields, judges whether a known value is good enough, and makes altered copies.
 * Fields are immutable, so `copyWith` passes a mix of new and old values to the constructor and
 * returns a separate object.
 */
#include "TazuCore/domain/entities/customer/CustomerField.h"

#include <utility>

namespace tazu::core {

CustomerField::CustomerField(std::string name, bool isRequired, bool isHidden, bool isTokenize,
                             FieldServerType serverType, std::optional<std::string> hint, std::string label,
                             std::optional<std::string> placeholder, std::optional<std::string> validatorName,
                             std::shared_ptr<const Validator> validator, std::optional<std::string> errorMessage,
                             std::string errorMessageKey, std::optional<Options> options)
    : name(std::move(name)),
      isRequired(isRequired),
      isHidden(isHidden),
      isTokenize(isTokenize),
      serverType(serverType),
      hint(std::move(hint)),
      label(std::move(label)),
      placeholder(std::move(placeholder)),
      validatorName(std::move(validatorName)),
      validator(std::move(validator)),
      errorMessage(std::move(errorMessage)),
      errorMessageKey(std::move(errorMessageKey)),
      options(std::move(options)) {}

bool CustomerField::isMissingOrRejected(const std::optional<std::string>& value) const {
    const bool empty = !value || value->empty();
    // An empty value never reaches the validator: an optional field left blank is accepted,
    // whatever its validator would say.
    if (empty) return isRequired;
    // Without a validator any non-empty text is accepted.
    return validator != nullptr && !validator->isValid(*value);
}

// Absence means "keep", so a copy cannot clear a hint, though it can set it to an empty text. The
// validator name and the validator are replaced independently: changing only the name keeps the
// old validator object.
std::shared_ptr<const CustomerField> copyWith(const CustomerField& field, const CustomerFieldChanges& changes) {
    return std::make_shared<const CustomerField>(
        changes.name.value_or(field.name), changes.isRequired.value_or(field.isRequired),
        changes.isHidden.value_or(field.isHidden), changes.isTokenize.value_or(field.isTokenize),
        changes.serverType.value_or(field.serverType), changes.hint ? changes.hint : field.hint,
        changes.label.value_or(field.label), changes.placeholder ? changes.placeholder : field.placeholder,
        changes.validatorName ? changes.validatorName : field.validatorName,
        changes.validator ? changes.validator : field.validator,
        changes.errorMessage ? changes.errorMessage : field.errorMessage,
        changes.errorMessageKey.value_or(field.errorMessageKey), std::nullopt);
}

}  // namespace tazu::core
