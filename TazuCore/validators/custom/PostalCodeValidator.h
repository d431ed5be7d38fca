#pragma once

#include "TazuCore/validators/base/LengthValidator.h"

namespace tazu::core {

// A postal code of at most 16 characters.
class PostalCodeValidator : public LengthValidator {
public:
    PostalCodeValidator() : LengthValidator(16) {}
};

}  // namespace tazu::core
