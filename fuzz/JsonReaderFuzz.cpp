// Fuzz target of the lenient JSON reader: every input must give a value or an error value,
// never a crash, and what reads must survive being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "TazuCore/utils/json/Json.h"
#include "fuzz/FuzzChecks.h"
#include "tests/TazuCore/utils/json/JsonSampleRecords.h"

namespace {

using tazu::core::Json;
using tazu::core::JsonReader;
using tazu::core::JsonToken;
using nlohmann::ordered_json;
using tazu::core::fuzz::check;
using tazu::core::fuzz::readAndRoundTrip;

void walkTokens(std::string_view text) {
    JsonReader reader(text);
    for (;;) {
        const JsonToken t = reader.next();
        check(reader.offset() <= text.size());
        check(reader.depth() <= JsonReader::kDefaultMaxDepth);
        if (t == JsonToken::End) return;
        if (t == JsonToken::Error) {
            check(reader.error().offset <= text.size());
            return;
        }
    }
}

// Whatever the strict parser accepts within our depth limit, we accept as the same value.
void compareWithStrictParser(const Json& json, std::string_view text) {
    // The strict parser stops at a NUL byte; bodies carry none.
    if (text.find('\0') != std::string_view::npos) return;
    const ordered_json strict = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (strict.is_discarded()) return;
    const auto ours = json.decodeFromString<ordered_json>(text);
    if (!ours.ok()) {
        check(ours.error().message.find("nesting deeper") != std::string::npos);
        return;
    }
    check(*ours == strict);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Json json;
    walkTokens(text);
    readAndRoundTrip<tazu::core::sample::SampleRequest>(json, text);
    readAndRoundTrip<tazu::core::sample::SampleResponse>(json, text);
    readAndRoundTrip<ordered_json>(json, text);
    readAndRoundTrip<tazu::core::JsonObjectMap>(json, text);
    compareWithStrictParser(json, text);
    return 0;
}
