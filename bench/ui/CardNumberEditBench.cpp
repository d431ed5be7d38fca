// Per keystroke in the card-number field: the C++ path from the person's edit to the text the
// field shows (filter, length limit, brand recognition, grouping, caret), and the same followed
// by the field's check of the number.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/ValidationService.h"
#include "mobileSDK_UI/fields/PanFieldModel.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace {

using namespace mobileSDK_UI;

class Card final : public PaymentMethodCard {
public:
    explicit Card(CardType type) : type_(type) {}
    std::optional<std::string> code() const override { return std::nullopt; }
    std::optional<std::string> regExp() const override { return std::nullopt; }
    std::optional<std::int64_t> cardNumberMinLength() const override { return std::nullopt; }
    std::optional<std::int64_t> cardNumberMaxLength() const override { return std::nullopt; }
    CardType cardType() const override { return type_; }

private:
    CardType type_;
};

// Brands by leading digits, answering with a fresh description as a real recognizer does.
class Recognizer final : public CardTypeRecognizer {
public:
    std::shared_ptr<const PaymentMethodCard> getCardType(const std::string& number) const override {
        if (number.starts_with("34") || number.starts_with("37")) return std::make_shared<Card>(CardType::Amex);
        if (number.starts_with("4")) return std::make_shared<Card>(CardType::Visa);
        if (number.starts_with("5")) return std::make_shared<Card>(CardType::Mastercard);
        return nullptr;
    }
};

class Method final : public PaymentMethod {
public:
    std::string code() const override { return "card"; }
    std::vector<std::shared_ptr<const CustomerField>> methodCustomerFields() const override { return {}; }
    bool isVatInfo() const override { return false; }
    PaymentMethodType methodType() const override { return PaymentMethodType::Card; }
    std::optional<std::string> name() const override { return std::nullopt; }
    std::vector<CardType> connectedCardTypes() const override { return {CardType::Visa, CardType::Amex}; }
    std::shared_ptr<const CardTypeRecognizer> cardTypeRecognizer() const override { return recognizer_; }
    std::optional<std::string> iconUrl() const override { return std::nullopt; }
    Translations translations() const override { return {}; }
    std::optional<std::string> paymentUrl() const override { return std::nullopt; }
    WalletSaveMode walletSaveMode() const override { return WalletSaveMode::Never; }

private:
    std::shared_ptr<const CardTypeRecognizer> recognizer_ = std::make_shared<Recognizer>();
};

class Luhn final : public ValidationService {
public:
    bool isCardHolderNameValid(const std::string&) const override { return true; }
    bool isPanValidatorValid(const std::string& value) const override {
        int sum = 0;
        bool twice = false;
        for (auto it = value.rbegin(); it != value.rend(); ++it) {
            int digit = *it - '0';
            if (twice && (digit *= 2) > 9) digit -= 9;
            sum += digit;
            twice = !twice;
        }
        return sum % 10 == 0;
    }
};

// Typing the 16th digit after fifteen, at the end of the shown "4242 4242 4242 424".
void BM_CardNumberKeystrokeToShownText(benchmark::State& state) {
    const PanFieldModel pan(std::make_shared<Method>());
    const QString shown = QStringLiteral("4242 4242 4242 424");
    const TextEdit edit{shown.size(), shown.size(), QStringLiteral("2")};
    for (auto _ : state) {
        auto outcome = pan.editPolicy().apply(shown, edit);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_CardNumberKeystrokeToShownText);

// A digit typed in the middle: regrouping everything after it.
void BM_CardNumberKeystrokeInTheMiddle(benchmark::State& state) {
    const PanFieldModel pan(std::make_shared<Method>());
    const QString shown = QStringLiteral("4242 4242 4242 424");
    const TextEdit edit{2, 2, QStringLiteral("9")};
    for (auto _ : state) {
        auto outcome = pan.editPolicy().apply(shown, edit);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_CardNumberKeystrokeInTheMiddle);

// The edit, then the field's check of the new number (recognition, PAN check, brand).
void BM_CardNumberKeystrokeWithCheck(benchmark::State& state) {
    serviceLocator().add<ValidationService>(std::make_shared<Luhn>());
    PanFieldModel pan(std::make_shared<Method>());
    const QString shown = QStringLiteral("4242 4242 4242 424");
    const TextEdit edit{shown.size(), shown.size(), QStringLiteral("2")};
    for (auto _ : state) {
        auto outcome = pan.editPolicy().apply(shown, edit);
        pan.validatePan(outcome.modelText, false);
        benchmark::DoNotOptimize(outcome);
    }
    serviceLocator().add<ValidationService>(nullptr);
}
BENCHMARK(BM_CardNumberKeystrokeWithCheck);

}  // namespace
