/*
 * Drives the pull reader token by token and checks what it accepts, how it fails and where. Each
 * next() call yields one token, with text() giving the content of keys, strings, numbers and
 * words. Errors carry a message, a byte offset and a path, and a reader that has failed keeps
 * returning Error. Further tests move a special byte through a long string, skip whole values and
 * build the error path from the inside out.
 */
#include "TazuCore/utils/json/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core {
namespace {

// The tokens of a whole text in a compact form: "{ K(a) N(1) }"; a failure ends with "ERROR".
std::string tokensOf(std::string_view text) {
    JsonReader reader(text);
    std::string out;
    for (;;) {
        // The text is copied into the item before the next call moves the reader on.
        const JsonToken t = reader.next();
        std::string item;
        switch (t) {
            case JsonToken::BeginObject: item = "{"; break;
            case JsonToken::EndObject: item = "}"; break;
            case JsonToken::BeginArray: item = "["; break;
            case JsonToken::EndArray: item = "]"; break;
            case JsonToken::Key: item = "K(" + std::string(reader.text()) + ")"; break;
            case JsonToken::String: item = "S(" + std::string(reader.text()) + ")"; break;
            case JsonToken::Number: item = "N(" + std::string(reader.text()) + ")"; break;
            case JsonToken::Word: item = "W(" + std::string(reader.text()) + ")"; break;
            case JsonToken::True: item = "T"; break;
            case JsonToken::False: item = "F"; break;
            case JsonToken::Null: item = "null"; break;
            // End and Error are the only ways out of the loop. On Error the tokens read so far are
            // kept, so a row also shows how far the reader got.
            case JsonToken::End: return out;
            case JsonToken::Error: return out + (out.empty() ? "" : " ") + "ERROR";
        }
        out += (out.empty() ? "" : " ") + item;
    }
}

struct TokenRow {
    std::string input;
    std::string tokens;
};

TEST(JsonReaderTest, TokenizesLenientJson) {
    const std::vector<TokenRow> rows = {
        {"{}", "{ }"},
        {" { \"a\" : 1 , b: \"x\" } ", "{ K(a) N(1) K(b) S(x) }"},
        {"[true,false,null,NaN,Infinity,-Infinity,abc]", "[ T F null W(NaN) W(Infinity) W(-Infinity) W(abc) ]"},
        {"[-0, 1.5e3, 2E-7, 007, 1e, -, 1.]", "[ N(-0) N(1.5e3) N(2E-7) W(007) W(1e) W(-) W(1.) ]"},
        {R"("\u00e9\ud83d\ude00\n\"\\\/\b\f\r\t")", "S(\xC3\xA9\xF0\x9F\x98\x80\n\"\\/\b\f\r\t)"},
        {R"("\u0000")", std::string("S(") + '\0' + ")"},
        {"{\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87:\xD0\xB7\xD0\xBD}", "{ K(\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87) W(\xD0\xB7\xD0\xBD) }"},
        {"\"del\x7F is no control\"", "S(del\x7F is no control)"},
        // One leading byte-order mark is skipped; a second one is text like any other.
        {"\xEF\xBB\xBF{\"a\":1}", "{ K(a) N(1) }"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", "W(\xEF\xBB\xBF)"},
        {"  42  ", "N(42)"},
        {"[[],{},[{}]]", "[ [ ] { } [ { } ] ]"},
        {"{a:{b:[1,{c:x}]},d:2}", "{ K(a) { K(b) [ N(1) { K(c) W(x) } ] } K(d) N(2) }"},
        {"[a/b, c\\d, https://x.y/z?q=1]", "[ W(a/b) W(c\\d) W(https) ERROR"},
        {"{\"\":\"\"}", "{ K() S() }"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(tokensOf(row.input), row.tokens) << row.input;
    }
}

// The message is matched in part, the offset exactly; offsets count bytes from the start of the
// input.
struct MalformedRow {
    std::string input;
    std::string what;
    std::size_t offset;
};

TEST(JsonReaderTest, MalformedTextGivesErrorWithPosition) {
    // A text that ends too early is reported at its end, so an unclosed "abc gives 4. A bad escape
    // is reported at its backslash and a broken character at its first bad byte: in "ab followed
    // by C3 that is 3. C0 AF is an overlong form, ED A0 80 an encoded surrogate, and F4 90 80 80
    // lies above U+10FFFF. Of 513 opening brackets the last one fails, at offset 512. The row with
    // a zero byte passes its length, as a plain literal would be cut there.
    const std::vector<MalformedRow> rows = {
        {"", "unexpected end of input", 0},
        {"   ", "unexpected end of input", 3},
        {"{", "unexpected end of input", 1},
        {"{\"a\"", "unexpected end of input", 4},
        {"{\"a\":", "unexpected end of input", 5},
        {"[1,", "unexpected end of input", 3},
        {"{\"a\" 1}", "expected ':' after a key", 5},
        {"{\"a\":1,}", "expected a key", 7},
        {"{,}", "expected a key", 1},
        {"[1,]", "expected a value", 3},
        {"[,1]", "expected a value", 1},
        {"}", "expected a value", 0},
        {"[1 2]", "expected ',' or ']'", 3},
        {"{\"a\":1 \"b\":2}", "expected ',' or '}'", 7},
        {"[1}", "expected ',' or ']'", 2},
        {"{} x", "unexpected text after the JSON value", 3},
        {"[1]]", "unexpected text after the JSON value", 3},
        {"1 2", "unexpected text after the JSON value", 2},
        {"\"abc", "unterminated string", 4},
        {"\"abc\\", "unterminated string", 5},
        {"\"\\x\"", "invalid escape sequence", 1},
        {"\"\\u12G4\"", "invalid \\u escape", 1},
        {"\"\\u12", "invalid \\u escape", 1},
        {"\"\\ud800\"", "unpaired UTF-16 surrogate", 1},
        {"\"\\udc00\"", "unpaired UTF-16 surrogate", 1},
        {"\"\\ud800\\u0041\"", "unpaired UTF-16 surrogate", 1},
        {"\"ab\xC3\"", "invalid UTF-8", 3},
        {"\"\xC0\xAF\"", "invalid UTF-8", 1},
        {"\"\xED\xA0\x80\"", "invalid UTF-8", 1},
        {"\"\xF4\x90\x80\x80\"", "invalid UTF-8", 1},
        {"\"\xFF\"", "invalid UTF-8", 1},
        {"\"\\n\x80\"", "invalid UTF-8", 3},
        {"caf\xFF", "invalid UTF-8", 3},
        {"{k\xFE:1}", "invalid UTF-8", 2},
        {std::string(513, '['), "nesting deeper than 512 levels", 512},
        // Raw control characters inside a string, on the fast and on the escaped path, in a value
        // and in a key.
        {"\"tab\there\"", "control character in a string", 4},
        {std::string("\"a\0b\"", 5), "control character in a string", 2},
        {"\"line\nbreak\"", "control character in a string", 5},
        {"\"abcdefghijklmnop\x01\"", "control character in a string", 17},
        {"\"\\n\x1F\"", "control character in a string", 3},
        {"{\"k\x1F\":1}", "control character in a string", 3},
        // Offsets count the skipped mark.
        {"\xEF\xBB\xBF", "unexpected end of input", 3},
        {"\xEF\xBB\xBF[1 2]", "expected ',' or ']'", 6},
    };
    for (const auto& row : rows) {
        JsonReader reader(row.input);
        JsonToken t = JsonToken::End;
        // The bound turns a reader that never finishes into a failed check instead of a hang; the
        // longest row needs only 513 calls.
        for (int guard = 0; guard < 10'000; ++guard) {
            t = reader.next();
            if (t == JsonToken::Error || t == JsonToken::End) break;
        }
        ASSERT_EQ(t, JsonToken::Error) << row.input;
        const JsonError error = reader.error();
        EXPECT_NE(error.message.find(row.what), std::string::npos) << row.input << " -> " << error.message;
        EXPECT_EQ(error.offset, row.offset) << row.input << " -> " << error.message;
        EXPECT_EQ(reader.next(), JsonToken::Error) << "a failed reader stays failed";
    }
}

// Strings are scanned many bytes at a time. Whatever the position of the byte that ends a plain
// run (a quote, an escape, a multi-byte character, a control character, a broken byte), before
// or after an earlier escape, it is acted on exactly there.
TEST(JsonReaderTest, EveryPositionInALongStringIsSeen) {
    // Forty bytes let the special byte fall at many different places within and across the blocks
    // scanned at once.
    const std::string run(40, 'a');
    struct Prefix {
        std::string raw;
        std::string decoded;
    };
    // The second prefix puts an escape before the run, so the rest is read after decoding has
    // begun. Its raw form is two bytes and its decoded form one, hence the two fields.
    for (const Prefix& prefix : {Prefix{"", ""}, Prefix{"\\n", "\n"}}) {
        // Includes the position after the last letter, where the tail is just the closing quote.
        for (std::size_t at = 0; at <= run.size(); ++at) {
            const std::string head = "\"" + prefix.raw + run.substr(0, at);
            const std::string tail = run.substr(at) + "\"";
            const std::string before = prefix.decoded + run.substr(0, at);
            // Closing right after the head tests the quote itself as the byte that ends the run.
            EXPECT_EQ(tokensOf(head + "\""), "S(" + before + ")") << at;
            EXPECT_EQ(tokensOf(head + "\\t" + tail), "S(" + before + "\t" + run.substr(at) + ")") << at;
            EXPECT_EQ(tokensOf(head + "\xC3\xA9" + tail), "S(" + before + "\xC3\xA9" + run.substr(at) + ")") << at;
            for (const auto& [bad, what] : {std::pair<std::string, std::string>{"\x01", "control character"},
                                            std::pair<std::string, std::string>{"\xFF", "invalid UTF-8"}}) {
                const std::string text = head + bad + tail;
                JsonReader reader(text);
                // The whole text is one string, so the very first token must fail.
                ASSERT_EQ(reader.next(), JsonToken::Error) << at;
                // The offset counts raw bytes, not decoded ones: with the \n prefix and five
                // letters it is 1 + 2 + 5 = 8.
                EXPECT_EQ(reader.error().offset, head.size()) << at << " " << what;
                EXPECT_NE(reader.error().message.find(what), std::string::npos) << reader.error().message;
            }
        }
    }
}

TEST(JsonReaderTest, NestingUpToTheLimitIsRead) {
    // Exactly 512 levels pass, the counterpart of the malformed row with 513.
    const std::string text = std::string(512, '[') + std::string(512, ']');
    JsonReader reader(text);
    // Reads the outer bracket first, as skipValue() works on the value whose opening token is
    // current.
    reader.next();
    EXPECT_TRUE(reader.skipValue());
    EXPECT_EQ(reader.next(), JsonToken::End);
}

TEST(JsonReaderTest, SkipValueLeavesTheReaderAfterTheWholeValue) {
    // The string "}]" holds closing brackets, so a skip that counted raw characters instead of
    // tokens would stop too early.
    JsonReader reader(R"({"skip":{"a":[1,{"b":"}]"}],"c":{}},"next":true})");
    ASSERT_EQ(reader.next(), JsonToken::BeginObject);
    ASSERT_EQ(reader.next(), JsonToken::Key);
    ASSERT_EQ(reader.next(), JsonToken::BeginObject);
    ASSERT_TRUE(reader.skipValue());
    // Skipping ends on the closing token of the skipped value, not after it. Depth 1 means that
    // the outer object is still open, so the next call gives its second key.
    EXPECT_EQ(reader.token(), JsonToken::EndObject);
    EXPECT_EQ(reader.depth(), 1u);
    ASSERT_EQ(reader.next(), JsonToken::Key);
    EXPECT_EQ(reader.text(), "next");
    EXPECT_EQ(reader.next(), JsonToken::True);
    EXPECT_EQ(reader.next(), JsonToken::EndObject);
    EXPECT_EQ(reader.next(), JsonToken::End);
}

TEST(JsonReaderTest, ErrorPathAndContextComeFromTheUnwindingLevels) {
    JsonReader reader("{\"a\":[1,2,x]}");
    reader.next();
    // A caller may raise its own error on a token the reader accepted; the offset is then that of
    // the current token, here the opening brace at 0.
    reader.fail("expected a number");
    // Each level adds its own step as the error passes outwards, innermost first, and the path
    // shows them the other way round. Calling these in another order would give a wrong path.
    reader.inIndex(2);
    reader.inKey("list", "com.example.Rec");
    reader.inMapKey("weird key \"1\"");
    const JsonError error = reader.error();
    // A plain key is joined with a dot, while one with blanks or quotes is put in brackets and
    // escaped.
    EXPECT_EQ(error.path, "$[\"weird key \\\"1\\\"\"].list[2]");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // it leaves open what follows the offset.
    EXPECT_EQ(error.message.rfind("key 'list' of com.example.Rec: expected a number (offset 0", 0), 0u) << error.message;
}

}  // namespace
}  // namespace tazu::core
