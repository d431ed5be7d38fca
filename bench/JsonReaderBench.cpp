// The lenient reader against the strict parser on a large "/init" answer.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "TazuCore/utils/json/Json.h"
#include "bench/BenchData.h"

namespace tazu::core {
namespace {

// Times several ways of going over one JSON text: walking its tokens, reading it into a tree, and
// writing that tree back out. Each benchmark fetches the text before its timed loop and the static
// keeps it for the whole process, so loading the file stays out of the measurements. The reading
// benchmarks also report bytes per second; the writing one reports time alone.
const std::string& initAnswer() {
    static const std::string text = bench::loadBenchData("init_response.json");
    return text;
}

// Pulls every token and touches its text; builds nothing.
void BM_PullReaderWalk(benchmark::State& state) {
    const std::string& text = initAnswer();
    for (auto _ : state) {
        // A walk uses the reader up, so each iteration starts a new one; its construction is part
        // of the time.
        JsonReader reader(text);
        std::size_t tokens = 0;
        std::size_t characters = 0;
        for (JsonToken t = reader.next(); t != JsonToken::End; t = reader.next()) {
            // The loop condition stops only at End, so an error has to be caught here, before it
            // is counted as a token.
            if (t == JsonToken::Error) std::abort();
            ++tokens;
            characters += reader.text().size();
        }
        benchmark::DoNotOptimize(tokens);
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PullReaderWalk);

void BM_ReadIntoOrderedJson(benchmark::State& state) {
    const std::string& text = initAnswer();
    const Json json;
    for (auto _ : state) {
        auto value = json.decodeFromString<nlohmann::ordered_json>(text);
        // Failure comes back in the result rather than as an exception, so it is checked on each
        // pass.
        if (!value.ok()) std::abort();
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadIntoOrderedJson);

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = initAnswer();
    for (auto _ : state) {
        // This parse throws on malformed text, hence no check. nlohmann::json keeps object keys
        // sorted, which the ordered variant below does not do.
        auto value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse);

void BM_NlohmannParseOrdered(benchmark::State& state) {
    const std::string& text = initAnswer();
    for (auto _ : state) {
        // Builds the same type as BM_ReadIntoOrderedJson, so the two timings differ by parser and
        // not by container.
        auto value = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParseOrdered);

void BM_WriteOrderedJson(benchmark::State& state) {
    const Json json;
    // Decoded once, outside the loop, so that only the encoding is timed.
    const auto value = json.decodeFromString<nlohmann::ordered_json>(initAnswer());
    if (!value.ok()) std::abort();
    for (auto _ : state) {
        auto text = json.encodeToString(*value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteOrderedJson);

}  // namespace
}  // namespace tazu::core
