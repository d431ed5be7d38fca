#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tazu::core {

// Compact JSON output: no whitespace, standard escapes, integers in full decimal. Separators are
// placed by the writer, so callers only say what comes next. Writing never fails: a text that
// is not valid UTF-8 (it can only come from the host) has each broken sequence replaced by
// U+FFFD rather than producing a body the server cannot read.
class JsonWriter {
public:
    JsonWriter() = default;
    // `writeDefaults` false: records leave out every optional key whose value equals its default
    // (see JsonRecord.h); absent values are left out either way.
    explicit JsonWriter(bool writeDefaults) : writeDefaults_(writeDefaults) {}

    bool writesDefaults() const { return writeDefaults_; }

    void beginObject();
    void endObject() { out_.push_back('}'); }
    void beginArray();
    void endArray() { out_.push_back(']'); }
    void key(std::string_view name);
    void string(std::string_view text);
    void number(std::int64_t value);
    void number(std::uint64_t value);
    // NaN and the infinities are written as the bare literals NaN, Infinity and -Infinity; other
    // values in their shortest exact form, always with a fraction or exponent.
    void number(double value);
    void boolean(bool value);
    void null();

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

    // Appends text as a quoted JSON string with the escaping described above.
    static void appendQuoted(std::string& out, std::string_view text);

private:
    void separateValue();

    std::string out_;
    bool writeDefaults_ = true;
};

}  // namespace tazu::core
