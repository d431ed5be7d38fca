// Per keystroke in the card-number field: the C++ path from the person's edit to the text the
// field shows (filter, length limit, brand recognition, grouping, caret), and the same followed
// by the field's check of the number.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "mobileSDK_UI/fields/PanFieldModel.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"

namespace {

using namespace mobileSDK_UI;

std::shared_ptr<const PaymentMethod> cardMethod() {
    return std::make_shared<test::FakeCardMethod>(std::vector{CardType::Visa, CardType::Amex},
                                                  std::make_shared<test::PrefixRecognizer>());
}

// Typing the 16th digit after fifteen, at the end of the shown "4242 4242 4242 424".
void BM_CardNumberKeystrokeToShownText(benchmark::State& state) {
    const PanFieldModel pan(cardMethod());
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
    const PanFieldModel pan(cardMethod());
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
    serviceLocator().add<ValidationService>(std::make_shared<test::FakeValidationService>());
    PanFieldModel pan(cardMethod());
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
