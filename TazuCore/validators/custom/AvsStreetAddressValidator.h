#pragma once

#include "TazuCore/validators/base/LengthValidator.h"

namespace tazu::core {

// A street address of at most 50 characters.
class AvsStreetAddressValidator : public LengthValidator {
public:
    AvsStreetAddressValidator() : LengthValidator(50) {}
};

}  // namespace tazu::core
