#pragma once

#include <memory>
#include <string_view>

#include "TazuCore/validators/Validator.h"

namespace tazu::core {

// Turns the validator name that the provider gives a customer or clarification field into a
// new validator. Names compare exactly, letter case included; an unknown or empty name gives
// nullptr (the field has no validator).
class ValidatorMapper {
public:
    std::shared_ptr<const Validator> transform(std::string_view name) const;
};

}  // namespace tazu::core
