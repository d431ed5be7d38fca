#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core::testing {

struct NamedValidator {
    std::string name;
    std::shared_ptr<const BaseValidator> validator;
};

// One of each validator class, the generic ones with typical arguments.
std::vector<NamedValidator> allValidators();

}  // namespace tazu::core::testing
