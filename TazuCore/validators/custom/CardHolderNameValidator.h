#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// A card holder's name as embossed: Latin letters, at least two words, a few hyphens and dots.
class CardHolderNameValidator : public BaseValidator {
public:
    CardHolderNameValidator();

    const std::string& pattern() const { return pattern_->text(); }
    bool validate(std::string_view value) const override;

private:
    std::shared_ptr<const RegexPattern> pattern_;
};

}  // namespace tazu::core
