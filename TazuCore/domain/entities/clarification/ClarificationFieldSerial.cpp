/*
 * Copies a clarification field to its serial struct and back, leaving the validator out in both
 * directions.
 */
#include "TazuCore/domain/entities/clarification/ClarificationFieldSerial.h"

namespace tazu::core {

ClarificationFieldSerial ClarificationFieldSerial::from(const ClarificationField& field) {
    return {field.name,        field.validatorName,      field.defaultLabel,
            field.defaultHint, field.defaultPlaceholder, field.defaultErrorMessage};
}

// The null stands in the validator's position, so a caller that needs checking must attach a
// validator by building another field.
std::shared_ptr<const ClarificationField> ClarificationFieldSerial::toClarificationField() const {
    return std::make_shared<const ClarificationField>(name, validatorName, nullptr, defaultLabel, defaultHint,
                                                      defaultPlaceholder, defaultErrorMessage);
}

}  // namespace tazu::core
