/*
 * Builds clarification fields, either from all their parts or from a name alone. The constructor
 * moves its arguments into const members, so a finished field cannot be altered and may be shared
 * between holders; a changed field has to be built anew.
 */
#include "TazuCore/domain/entities/clarification/ClarificationField.h"

#include <utility>

namespace tazu::core {

ClarificationField::ClarificationField(std::string name, std::optional<std::string> validatorName,
                                       std::shared_ptr<const Validator> validator,
                                       std::optional<std::string> defaultLabel, std::optional<std::string> defaultHint,
                                       std::optional<std::string> defaultPlaceholder,
                                       std::optional<std::string> defaultErrorMessage)
    : name(std::move(name)),
      validatorName(std::move(validatorName)),
      validator(std::move(validator)),
      defaultLabel(std::move(defaultLabel)),
      defaultHint(std::move(defaultHint)),
      defaultPlaceholder(std::move(defaultPlaceholder)),
      defaultErrorMessage(std::move(defaultErrorMessage)) {}

// The other six constructor arguments fall back to the defaults in the header, which leaves each
// of them absent or null.
std::shared_ptr<const ClarificationField> ClarificationField::fromName(std::string name) {
    return std::make_shared<const ClarificationField>(std::move(name));
}

}  // namespace tazu::core
