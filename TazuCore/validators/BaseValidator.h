#pragma once

#include <memory>
#include <string_view>

#include "TazuCore/validators/RegexPattern.h"
#include "TazuCore/validators/Validator.h"

namespace tazu::core {

// Every validator trims the value and refuses an empty one before its own rule runs, so
// the rules never see surrounding white space.
class BaseValidator : public Validator {
public:
    bool isValid(std::string_view value) const final;

    // The rule alone, on the value as given: no trimming, no empty-value test.
    virtual bool validate(std::string_view value) const = 0;

protected:
    // A pattern that does not compile matches nothing, so the validator refuses every value;
    // the reason is logged (the pattern is the host's or the server's, never a typed value).
    static std::shared_ptr<const RegexPattern> compilePattern(std::string_view pattern);
};

}  // namespace tazu::core
