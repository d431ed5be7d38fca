/*
 * Test doubles for the card, payment method, validation, expiry and customer field contracts,
 * answering from constructor arguments, public members or small local rules. PrefixRecognizer
 * turns a number into a FakeCard, and FakeCardMethod hands out the recognizer it was given
 * together with its connected brands. FakeExpiryFabric splits a text into month and year, and the
 * FakeExpiry it creates decides whether they are valid. Nothing is shared between instances except
 * the recognizer that a caller passes in.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mobileSDK_UI/contract/CardExpiryFabric.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/ValidationService.h"

namespace mobileSDK_UI::test {

// Offers no pattern and no length limits, so code under test can only go by the card type. The
// code is derived from that type, so the two cannot disagree.
class FakeCard final : public PaymentMethodCard {
public:
    explicit FakeCard(CardType type) : type_(type) {}
    std::optional<std::string> code() const override { return std::string(rawValue(type_)); }
    std::optional<std::string> regExp() const override { return std::nullopt; }
    std::optional<std::int64_t> cardNumberMinLength() const override { return std::nullopt; }
    std::optional<std::int64_t> cardNumberMaxLength() const override { return std::nullopt; }
    CardType cardType() const override { return type_; }

private:
    CardType type_;
};

// Brands by leading digits, enough to tell the groupings apart.
class PrefixRecognizer final : public CardTypeRecognizer {
public:
    // Takes the number grouped or plain, as the blanks are erased from a copy: "37 82" is read as
    // "3782" and gives Amex. A lone "3" fits no prefix yet, so it returns null like an empty or
    // unknown number, and callers must expect that.
    std::shared_ptr<const PaymentMethodCard> getCardType(const std::string& number) const override {
        std::string digits = number;
        std::erase(digits, ' ');
        if (digits.starts_with("34") || digits.starts_with("37")) return std::make_shared<FakeCard>(CardType::Amex);
        if (digits.starts_with("36")) return std::make_shared<FakeCard>(CardType::DinersClub);
        if (digits.starts_with("4")) return std::make_shared<FakeCard>(CardType::Visa);
        if (digits.starts_with("5")) return std::make_shared<FakeCard>(CardType::Mastercard);
        return nullptr;
    }
};

// The connected brands do not limit the recognizer: with only Visa connected, a number starting
// with "37" is still recognized as Amex.
class FakeCardMethod final : public PaymentMethod {
public:
    FakeCardMethod(std::vector<CardType> connected, std::shared_ptr<const CardTypeRecognizer> recognizer)
        : connected_(std::move(connected)), recognizer_(std::move(recognizer)) {}

    std::string code() const override { return "card"; }
    std::vector<std::shared_ptr<const CustomerField>> methodCustomerFields() const override { return {}; }
    bool isVatInfo() const override { return false; }
    PaymentMethodType methodType() const override { return PaymentMethodType::Card; }
    std::optional<std::string> name() const override { return std::nullopt; }
    std::vector<CardType> connectedCardTypes() const override { return connected_; }
    std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer() const override { return recognizer_; }
    std::optional<std::string> iconUrl() const override { return std::nullopt; }
    Translations translations() const override { return {}; }
    std::optional<std::string> paymentUrl() const override { return std::nullopt; }
    WalletSaveMode walletSaveMode() const override { return WalletSaveMode::Never; }

private:
    std::vector<CardType> connected_;
    std::shared_ptr<const CardTypeRecognizer> recognizer_;
};

// Luhn over the digits for numbers; two words for names.
class FakeValidationService final : public ValidationService {
public:
    bool isCardHolderNameValid(const std::string& value) const override { return value.find(' ') != std::string::npos; }
    // Walks from the last digit to the first and doubles every second one. For "4242" that adds 2,
    // 8, 2 and 8, which makes 20, so it passes.
    bool isPanValidatorValid(const std::string& value) const override {
        int sum = 0;
        bool twice = false;
        for (auto it = value.rbegin(); it != value.rend(); ++it) {
            // Skipped before the toggle below, so blanks between groups do not shift which digits
            // are doubled.
            if (*it < '0' || *it > '9') continue;
            int digit = *it - '0';
            // Taking 9 off a two-digit product equals adding its digits: 7 doubles to 14 and
            // counts as 5.
            if (twice && (digit *= 2) > 9) digit -= 9;
            sum += digit;
            twice = !twice;
        }
        // An empty value sums to 0, which would pass the modulo test without the first condition.
        return !value.empty() && sum % 10 == 0;
    }
};

// Reads like the core: "/" removed, month from the first two characters, year from the next two.
class FakeExpiry final : public CardExpiry {
public:
    FakeExpiry(std::optional<int> month, std::optional<int> year) : month_(month), year_(year) {}
    // Each optional is tested before it is read, so a missing part makes the date invalid. The
    // year only has to be above zero: "00" fails, while a past year passes because nothing is
    // compared with today.
    bool isValid() const override { return month_ && *month_ >= 1 && *month_ <= 12 && year_ && *year_ > 0; }
    std::optional<std::int32_t> expiryMonth() const override { return month_; }
    std::string stringValue() const override { return {}; }
    std::optional<std::int32_t> expiryYear() const override { return year_; }

private:
    std::optional<int> month_;
    std::optional<int> year_;
};

class FakeExpiryFabric final : public CardExpiryFabric {
public:
    // Never returns null; unreadable parts become empty optionals and leave validity to
    // FakeExpiry. "12/25" gives month 12 and year 25, "1" gives month 1 and no year, and
    // characters after the fourth are ignored.
    std::shared_ptr<const CardExpiry> createCardExpiry(const std::string& text) const override {
        std::string digits = text;
        std::erase(digits, '/');
        // std::stoi throws on text without a number and accepts signs and leading blanks, so the
        // part must be all digits first. Parts hold at most two characters, which rules out
        // overflow.
        const auto number = [](const std::string& part) -> std::optional<int> {
            if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return std::nullopt;
            }
            return std::stoi(part);
        };
        // substr throws when its start lies past the end, as 2 would for a one-digit text, hence
        // the size check before the year is cut out.
        return std::make_shared<FakeExpiry>(number(digits.substr(0, std::min<std::size_t>(2, digits.size()))),
                                            number(digits.size() > 2 ? digits.substr(2, 2) : std::string()));
    }
};

// The overrides read the public members on each call, so a test sets up a field by assigning to
// them. The defaults describe a visible, required text field without a rule.
struct FakeCustomerField final : public CustomerField {
    std::string fieldName = "phone";
    bool required = true;
    std::optional<ValidationMethod> rule;
    std::optional<std::string> message;
    std::string messageKey = "message_invalid_phone";
    std::optional<std::string> hintText;
    std::optional<std::string> placeholderText;
    std::string labelText = "Label";
    FieldServerType kind = FieldServerType::Text;

    std::string name() const override { return fieldName; }
    bool isRequired() const override { return required; }
    bool isHidden() const override { return false; }
    bool isTokenize() const override { return false; }
    std::optional<std::string> hint() const override { return hintText; }
    std::string label() const override { return labelText; }
    std::optional<std::string> placeholder() const override { return placeholderText; }
    std::optional<ValidationMethod> validationMethod() const override { return rule; }
    FieldServerType fieldServerType() const override { return kind; }
    std::optional<std::string> errorMessage() const override { return message; }
    std::string errorMessageKey() const override { return messageKey; }
};

}  // namespace mobileSDK_UI::test
