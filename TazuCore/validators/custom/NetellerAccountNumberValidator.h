#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/validators/BaseValidator.h"

namespace tazu::core {

// A wallet account: twelve digits or an e-mail address, 4 to 100 characters.
class NetellerAccountNumberValidator : public BaseValidator {
public:
    NetellerAccountNumberValidator();

    const std::string& accountNumberPattern() const { return accountNumber_->text(); }
    const std::string& emailPattern() const { return email_->text(); }
    bool validate(std::string_view value) const override;

private:
    std::shared_ptr<const RegexPattern> accountNumber_;
    std::shared_ptr<const RegexPattern> email_;
};

}  // namespace tazu::core
