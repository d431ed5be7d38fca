/*
 * Builds the labelled values of a finished payment; `default_` returns a new object on each call,
 * so setting `value` on one leaves the others unchanged.
 */
#include "TazuCore/domain/entities/completefield/CompleteField.h"

#include <utility>

namespace tazu::core {

CompleteField::CompleteField(std::optional<std::string> name, std::optional<std::string> defaultLabel,
                             std::optional<std::string> value)
    : name(std::move(name)), defaultLabel(std::move(defaultLabel)), value(std::move(value)) {}

std::shared_ptr<CompleteField> CompleteField::default_() { return std::make_shared<CompleteField>(); }

}  // namespace tazu::core
