/*
 * Accepts a value whose length fits and which either of two patterns covers. The length test comes
 * first, and the e-mail pattern runs only when the twelve-digit one has not matched.
 */
#include "TazuCore/validators/custom/NetellerAccountNumberValidator.h"

#include "TazuCore/validators/Utf8Text.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {
namespace {

constexpr std::int64_t kMinLength = 4;
constexpr std::int64_t kMaxLength = 100;

}  // namespace

NetellerAccountNumberValidator::NetellerAccountNumberValidator()
    : accountNumber_(compilePattern(patterns::kTwelveDigits)), email_(compilePattern(patterns::kEmail)) {}

bool NetellerAccountNumberValidator::validate(std::string_view value) const {
    return utf8::utf16LengthWithin(value, kMinLength, kMaxLength) &&
           (accountNumber_->matchesWhole(value) || email_->matchesWhole(value));
}

}  // namespace tazu::core
