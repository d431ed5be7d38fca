#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tazu::core {

// A regular expression written for the provider's JavaScript and Java clients, compiled once
// per distinct text and shared between threads. Texts come from the server or the host, so
// nothing here trusts them: a text that does not compile gives a pattern that matches nothing,
// and every match runs under limits that keep any subject length from stalling or exhausting
// memory (a match that reaches a limit counts as no match).
class RegexPattern {
public:
    // Never fails; see compiled() and compileError().
    static std::shared_ptr<const RegexPattern> compile(std::string_view text);

    RegexPattern(const RegexPattern&) = delete;
    RegexPattern& operator=(const RegexPattern&) = delete;
    ~RegexPattern();

    const std::string& text() const { return text_; }
    bool compiled() const { return code_ != nullptr; }
    // Why the text did not compile ("<reason> at offset <n>"); empty when it did.
    const std::string& compileError() const { return compileError_; }

    // The pattern covers the whole value.
    bool matchesWhole(std::string_view value) const;
    // The pattern matches some part of the value.
    bool matchesSomewhere(std::string_view value) const;

private:
    struct Code;

    explicit RegexPattern(std::string text);
    bool match(std::string_view value, bool whole) const;

    std::string text_;
    std::string compileError_;
    std::unique_ptr<Code> code_;
    bool anchored_ = false;
};

}  // namespace tazu::core
