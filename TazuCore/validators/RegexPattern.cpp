#include "TazuCore/validators/RegexPattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tazu::core {
namespace {

// UTF: values and patterns are UTF-8 text, matched by code point, never split inside one.
// No UCP: \d and \s stay ASCII, as in the provider's patterns; (*UCP) in a text is refused.
// DOLLAR_ENDONLY: "$" is the end of the value, as in JavaScript, not "before a final newline".
// ALT_BSUX: \uhhhh is a code point, as in JavaScript and Java.
// NEVER_BACKSLASH_C: \C could match half a character.
// No AUTO_CALLOUT and no callouts: nothing runs inside a match but the match.
constexpr std::uint32_t kCompileOptions = PCRE2_UTF | PCRE2_NEVER_UCP | PCRE2_DOLLAR_ENDONLY |
                                          PCRE2_ALT_BSUX | PCRE2_NEVER_BACKSLASH_C;

// Backtracking steps allowed for one start position; far beyond what a card number or a form
// value needs, reached only by a pathological pattern.
constexpr std::uint32_t kMatchLimit = 100'000;
// The library counts steps per start position, so a search in a very long value could still
// take starts times the limit. The steps of one search are held to this total instead.
constexpr std::uint64_t kSearchStepBudget = 10'000'000;
constexpr std::uint32_t kMinStepsPerStart = 8;
// Nesting of backtracking points and the memory that holds them (kept per thread for reuse,
// so at most this much stays allocated after a costly match).
constexpr std::uint32_t kDepthLimit = 10'000;
constexpr std::uint32_t kHeapLimitKib = 4 * 1024;

// Distinct texts kept compiled; a server sends a few dozen. Past this, patterns still work but
// are compiled per holder, so a stream of unusual texts cannot grow memory without bound.
constexpr std::size_t kCacheCapacity = 512;

std::string errorText(int code, PCRE2_SIZE offset) {
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    std::string text = length > 0 ? std::string(reinterpret_cast<const char*>(buffer), length)
                                  : "error " + std::to_string(code);
    return text + " at offset " + std::to_string(offset);
}

// Match data and a match context per thread: reused between matches, never shared.
struct MatchScratch {
    pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
    pcre2_match_context* context = pcre2_match_context_create(nullptr);

    MatchScratch() {
        pcre2_set_depth_limit(context, kDepthLimit);
        pcre2_set_heap_limit(context, kHeapLimitKib);
    }
    ~MatchScratch() {
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
    }
    MatchScratch(const MatchScratch&) = delete;
    MatchScratch& operator=(const MatchScratch&) = delete;
};

MatchScratch& scratch() {
    thread_local MatchScratch s;
    return s;
}

std::uint32_t stepsPerStart(std::size_t starts) {
    const std::uint64_t share = kSearchStepBudget / std::max<std::uint64_t>(starts, 1);
    return static_cast<std::uint32_t>(
        std::clamp<std::uint64_t>(share, kMinStepsPerStart, kMatchLimit));
}

}  // namespace

struct RegexPattern::Code {
    pcre2_code* code;
    ~Code() { pcre2_code_free(code); }
};

RegexPattern::RegexPattern(std::string text) : text_(std::move(text)) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text_.data()), text_.size(),
                                     kCompileOptions, &error, &offset, nullptr);
    if (code == nullptr) {
        compileError_ = errorText(error, offset);
        return;
    }
    code_.reset(new Code{code});
    std::uint32_t options = 0;
    pcre2_pattern_info(code, PCRE2_INFO_ALLOPTIONS, &options);
    anchored_ = (options & PCRE2_ANCHORED) != 0;
}

RegexPattern::~RegexPattern() = default;

std::shared_ptr<const RegexPattern> RegexPattern::compile(std::string_view text) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const RegexPattern>> cache;
    std::string key(text);
    {
        std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    // Compiled outside the lock; two threads racing on one new text both compile it and the
    // first stored copy wins.
    std::shared_ptr<const RegexPattern> pattern(new RegexPattern(key));
    std::lock_guard lock(mutex);
    if (cache.size() >= kCacheCapacity) return pattern;
    return cache.emplace(std::move(key), std::move(pattern)).first->second;
}

bool RegexPattern::matchesWhole(std::string_view value) const { return match(value, true); }

bool RegexPattern::matchesSomewhere(std::string_view value) const { return match(value, false); }

bool RegexPattern::match(std::string_view value, bool whole) const {
    if (!code_) return false;
    MatchScratch& s = scratch();
    const bool singleStart = whole || anchored_;
    pcre2_set_match_limit(s.context, singleStart ? kMatchLimit : stepsPerStart(value.size() + 1));
    const std::uint32_t options = whole ? PCRE2_ANCHORED | PCRE2_ENDANCHORED : 0;
    const char* subject = value.data() != nullptr ? value.data() : "";
    // Negative results are no match, a limit reached, or a value that is not valid UTF-8.
    return pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject), value.size(), 0,
                       options, s.data, s.context) >= 0;
}

}  // namespace tazu::core
