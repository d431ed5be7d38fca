/*
 * Stores one choice of a customer field, where name and value may each be absent.
 */
#include "TazuCore/domain/entities/customer/CustomerFieldOption.h"

#include <utility>

namespace tazu::core {

CustomerFieldOption::CustomerFieldOption(std::optional<std::string> name, std::optional<std::string> value)
    : name(std::move(name)), value(std::move(value)) {}

}  // namespace tazu::core
