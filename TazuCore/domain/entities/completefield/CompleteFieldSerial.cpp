/*
 * Copies the three texts between a CompleteField and its serial struct, so later changes to either
 * side do not reach the other.
 */
#include "TazuCore/domain/entities/completefield/CompleteFieldSerial.h"

namespace tazu::core {

CompleteFieldSerial CompleteFieldSerial::from(const CompleteField& field) {
    return {field.name, field.defaultLabel, field.value};
}

std::shared_ptr<CompleteField> CompleteFieldSerial::toCompleteField() const {
    return std::make_shared<CompleteField>(name, defaultLabel, value);
}

}  // namespace tazu::core
