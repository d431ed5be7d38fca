// One keystroke in the card-number field: the brand is looked up among the card types of the
// "/init" answer and the number is checked, for every digit as the customer types it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/init/PaymentMethodCard.h"
#include "TazuCore/manager/CardTypesManager.h"
#include "TazuCore/validators/custom/PanValidator.h"

namespace {

using tazu::core::CardTypesManager;
using tazu::core::PaymentMethodCard;

template <typename T>
std::optional<T> optionalField(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return it->get<T>();
}

// The card types of the card method of a realistic "/init" answer (22 brands).
std::shared_ptr<const CardTypesManager> managerFromInitAnswer() {
    std::ifstream in(std::string(ZELVO_BENCH_DATA_DIR) + "/card_init_answer.json");
    if (!in) throw std::runtime_error("card_init_answer.json not found");
    const auto answer = nlohmann::ordered_json::parse(in);
    CardTypesManager::CardTypes cards;
    for (const auto& [id, method] : answer.at("paymentMethods").items()) {
        if (method.value("code", "") != "card") continue;
        for (const auto& type : method.at("card_types")) {
            cards.push_back(std::make_shared<const PaymentMethodCard>(
                optionalField<std::string>(type, "code"), optionalField<std::string>(type, "regExp"),
                optionalField<std::int32_t>(type, "minLength"), optionalField<std::int32_t>(type, "maxLength")));
        }
    }
    return std::make_shared<const CardTypesManager>(std::move(cards));
}

// Each iteration types the whole number; the counter gives the time of one keystroke.
void CardKeystroke(benchmark::State& state, const std::string& number) {
    const auto manager = managerFromInitAnswer();
    const tazu::core::PanValidator validator;
    for (auto _ : state) {
        for (std::size_t typed = 1; typed <= number.size(); ++typed) {
            const std::string_view field(number.data(), typed);
            benchmark::DoNotOptimize(manager->search(field));
            benchmark::DoNotOptimize(validator.isValid(field));
        }
    }
    state.counters["keystroke"] = benchmark::Counter(static_cast<double>(number.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

}  // namespace

// The first brand of the list matches at once.
BENCHMARK_CAPTURE(CardKeystroke, visaFirstInList, std::string("4111111111111111"))->Repetitions(9);
// Only the last brand matches: every pattern runs on every keystroke.
BENCHMARK_CAPTURE(CardKeystroke, lastBrandInList, std::string("9400000000000008"))->Repetitions(9);
// No brand matches at all.
BENCHMARK_CAPTURE(CardKeystroke, unknownBrand, std::string("1234567812345670"))->Repetitions(9);
