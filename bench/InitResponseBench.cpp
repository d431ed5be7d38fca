// Reading the "/init" answer: the lenient record reader into ApiInitResponse, then the mapping
// into the domain InitResponse, against nlohmann::json::parse of the same text in the same run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "TazuCore/data/source/network/entities/init/ApiInitResponse.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/mappers/init/InitResponseMapper.h"
#include "TazuCore/utils/json/Json.h"

namespace {

using nlohmann::ordered_json;
using tazu::core::ApiInitResponse;
using tazu::core::InitResponseMapper;
using tazu::core::Json;

// A large answer of a project with many payment-page methods: the mock answer's card method
// (22 card brands) and saved cards, plus 80 page methods with banks and customer fields,
// `textCount` server texts of which every 40th is a link message, 12 saved cards and a few logos.
std::string largeInitAnswer(int textCount) {
    // ordered_json keeps keys in insertion order, so the text lists the fields as they are written
    // here rather than sorted.
    ordered_json answer = ordered_json::parse(tazu::core::mock::response::InitJson);
    auto& methods = answer["paymentMethods"];
    for (int i = 0; i < 80; ++i) {
        // The ids 1000 to 1079 become object keys; a key already present would be replaced by the
        // assignment below, not added twice.
        const std::string id = std::to_string(1000 + i);
        ordered_json banks = ordered_json::array();
        for (int b = 0; b < 8; ++b) {
            // Four pairs that each start with a string make an object, so every pass appends one
            // bank: 8 per method, 640 in all.
            banks.push_back({{"id", b}, {"name", "Bank " + std::to_string(b)}, {"logo", "https://logos.test/b.png"},
                             {"nativeName", "Bank"}});
        }
        // The same rule shapes the nested values. The items of customer_fields are objects rather
        // than string-first pairs, so its outer braces make an array of three.
        methods[id] = {
            {"id", i},
            {"wallet_mode_ask", 0},
            {"wallet_save_mode", 1},
            {"code", "method_" + id},
            {"name", "Payment page " + id},
            {"family", "ewallet"},
            {"translations", {{"title", "Method " + id}, {"hint", "Pay on the method's page"}}},
            {"vat_info", false},
            {"payment_url", "https://pay.test/page/" + id},
            {"icons", {{"default", "https://icons.test/" + id + ".svg"}}},
            {"banks", banks},
            {"customer_fields",
             {{{"name", "first_name"}, {"required", true}, {"type", "text"}, {"label", "First name"},
               {"validator", "String255"}},
              {{"name", "email"}, {"required", true}, {"type", "email"}, {"label", "E-mail"}, {"validator", "Email"}},
              {{"name", "customer_phone"}, {"type", "tel"}, {"validator", "MobilePhone"}}}},
        };
    }
    auto& texts = answer["translations"];
    for (int i = 0; i < textCount; ++i) {
        const std::string key = "text_key_" + std::to_string(i);
        // Picks 0, 40, 80 and so on: 1,200 texts hold 30 link messages and 1,170 plain ones.
        if (i % 40 == 0) {
            // The link message is JSON kept inside a string: dump() escapes its quotes, and a
            // reader of the answer sees text until it parses that string as well.
            texts[key] = R"({"message":"I accept the terms of use and the privacy policy","links":[)"
                         R"({"url":"https://terms.test","message_link":"terms of use"},)"
                         R"({"url":"https://privacy.test","message_link":"privacy policy"}]})";
        } else {
            texts[key] = "A server text of ordinary length for screen " + std::to_string(i);
        }
    }
    texts["message_invalid_email"] = "Enter a valid e-mail";
    // A copy, not a reference: push_back may reallocate the array, which would leave a reference
    // to its first element dangling.
    const ordered_json saved = answer["savedAccounts"][0];
    for (int i = 0; i < 10; ++i) answer["savedAccounts"].push_back(saved);
    answer["secureLogos"] = {{"visa", "https://logos.test/visa.svg"},
                             {"mastercard", "https://logos.test/mc.svg"},
                             {"pci", "https://logos.test/pci.svg"}};
    // Without an indent argument dump() writes compact text, so the byte counts include no layout
    // white space.
    return answer.dump();
}

// The realistic size: 1,200 server texts.
const std::string& largeInitAnswer() {
    // Built on the first call and kept until exit. The benchmarks fetch it before their timed
    // loop, so generating the text is not measured.
    static const std::string text = largeInitAnswer(1200);
    return text;
}

// One instance serves both mapping benchmarks. The lambda lets the payment and translations
// mappers share a single Json.
const InitResponseMapper& mapper() {
    static const InitResponseMapper instance = [] {
        auto json = std::make_shared<const Json>();
        return InitResponseMapper(
            std::make_shared<const tazu::core::PaymentMapper>(json,
                                                             std::make_shared<const tazu::core::ValidatorMapper>()),
            std::make_shared<const tazu::core::InitResponseTranslationsMapper>(json),
            std::make_shared<const tazu::core::InitPaymentSavedAccountsMapper>());
    }();
    return instance;
}

// Call this after the timed loop, when iterations() holds the final count. It suits only
// benchmarks that read largeInitAnswer() once per iteration. The product is taken in 64 bits,
// since size times iterations soon passes 32.
void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(largeInitAnswer().size()));
    state.counters["answerBytes"] = static_cast<double>(largeInitAnswer().size());
}

// The baseline builds a generic document and no records. DoNotOptimize keeps the compiler from
// dropping the unused result.
void InitAnswerNlohmannParse(benchmark::State& state) {
    const std::string& text = largeInitAnswer();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    setBytes(state);
}

void InitAnswerReadRecord(benchmark::State& state) {
    const std::string& text = largeInitAnswer();
    const Json json;
    for (auto _ : state) {
        auto answer = json.decodeFromString<ApiInitResponse>(text);
        // Decoding reports failure through its result, so it is checked here; otherwise an early
        // exit on bad input would be timed as a fast read.
        if (!answer) throw std::runtime_error(answer.error().message);
        benchmark::DoNotOptimize(answer);
    }
    setBytes(state);
}

// The same answer with many more server texts: the cost of a text-keyed map grows with the
// square of its entries (each insertion looks the key up linearly).
void InitAnswerReadManyTexts(benchmark::State& state) {
    // range(0) is the count given by Arg below. The text differs for each count, so the bytes are
    // set from its own size instead of through setBytes.
    const std::string text = largeInitAnswer(static_cast<int>(state.range(0)));
    const Json json;
    for (auto _ : state) benchmark::DoNotOptimize(json.decodeFromString<ApiInitResponse>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// Decodes once before the loop and maps that same record in each iteration, so the time covers the
// mapping without the reading. No throughput is set, because the loop reads no text.
void InitAnswerMapOnly(benchmark::State& state) {
    const auto answer = Json().decodeFromString<ApiInitResponse>(largeInitAnswer());
    if (!answer) throw std::runtime_error(answer.error().message);
    for (auto _ : state) benchmark::DoNotOptimize(mapper().transform(*answer));
}

void InitAnswerReadAndMap(benchmark::State& state) {
    const std::string& text = largeInitAnswer();
    const Json json;
    for (auto _ : state) {
        // The record is local to the iteration, so its destruction is timed along with reading and
        // mapping.
        auto answer = json.decodeFromString<ApiInitResponse>(text);
        if (!answer) throw std::runtime_error(answer.error().message);
        benchmark::DoNotOptimize(mapper().transform(*answer));
    }
    setBytes(state);
}

}  // namespace

// Five repetitions are reported as aggregates such as mean, median and deviation, without a row
// for each run.
BENCHMARK(InitAnswerNlohmannParse)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InitAnswerReadRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The steps expose growth: where cost follows the square of the entries, going from 5000 to 10000
// texts takes about four times as long, not twice.
BENCHMARK(InitAnswerReadManyTexts)->Arg(1200)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(InitAnswerMapOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InitAnswerReadAndMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
