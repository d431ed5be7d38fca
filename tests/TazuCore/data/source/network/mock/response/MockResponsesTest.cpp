/*
 * Checks the mock answers as raw JSON, without the library's own reader, so that a change to a
 * sample's text is caught at the exact key it touches. Small helpers parse, walk and measure the
 * text, and table-driven tests compare JSON pointers with expected values, sizes, alphabets and
 * brand patterns. Other tests compare samples with each other, so values pinned on one hold for
 * its siblings too. The JSON type keeps keys in document order, which the order-sensitive
 * comparisons depend on. Samples are parsed afresh where needed, so no test can alter another's
 * data.
 */
#include "TazuCore/data/source/network/mock/response/MockResponses.h"

// g++ 12 reports a false "maybe uninitialized" inside std::function when std::regex is
// optimised with the sanitizers on; the warning points into the library headers, so they are
// included first and silenced here only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <functional>
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tazu::core::mock::response {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

// Holds views only and owns no text, so the characters must outlive the rows. The name serves for
// failure traces and, in the key check, for picking the status answers.
struct Sample {
    std::string_view name;
    std::string_view text;
};

// Built once on first use and handed out by reference. Tests that sweep all JSON answers loop over
// this list, so a new sample gets the strictness, address and key checks by being added here. The
// HTML page is left out because it is not JSON.
const std::vector<Sample>& jsonSamples() {
    static const std::vector<Sample> samples{
        {"InitJson", InitJson},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll},
        {"InitWithPayment", InitWithPayment},
        {"CardPaymentCreateSuccess", CardPaymentCreateSuccess},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing},
        {"CardPaymentStatusSuccess", CardPaymentStatusSuccess},
        {"CardPaymentStatusDecline", CardPaymentStatusDecline},
        {"CardPaymentStatusAwaitingClarification", CardPaymentStatusAwaitingClarification},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult},
        {"CardPaymentStatusAwaiting3dsResultCascading",
         CardPaymentStatusAwaiting3dsResultCascading},
        {"SendClarificationSuccess", SendClarificationSuccess},
    };
    return samples;
}

// Order matters: tests take entries 0 and 1 as the answers that list payment methods, while entry
// 2 hands back an existing payment and has none.
const std::vector<Sample> kInitSamples{
    {"InitJson", InitJson},
    {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll},
    {"InitWithPayment", InitWithPayment},
};

// Malformed text throws here, which gtest reports as a failure of the running test. The result is
// a new document on each call, so callers may edit it freely.
Json parse(std::string_view text) { return Json::parse(text); }

// An empty view passes, since there is no character to reject. Callers therefore check the length
// next to it. Upper and lower case are both accepted.
bool isHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// Ranges are compared by hand rather than with std::isalnum, so the result does not depend on the
// locale or on the sign of char. As with isHex, empty input passes.
bool isAlnum(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Standard alphabet, whole quanta, padding only at the end.
bool isBase64(std::string_view s) {
    // Four characters encode three bytes, so a length such as 5 can't be complete. Zero is a
    // multiple of four, which lets empty text through.
    if (s.size() % 4 != 0) return false;
    // The body ends after the last character that is not padding: "TWE=" gives 3. When the text is
    // empty or all padding the search returns npos, and adding 1 wraps to 0, so the body is empty.
    const std::size_t body = s.find_last_not_of('=') + 1;
    // At most two padding characters may close the text: "A===" has a body of 1 and 4 - 1 = 3, so
    // it is refused.
    if (s.size() - body > 2) return false;
    // Only the body is scanned, and '=' is not in the accepted set, so padding in the middle, as
    // in "A=BC", fails here.
    return std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(body), [](char c) {
        return isAlnum(std::string_view(&c, 1)) || c == '+' || c == '/';
    });
}

// Returns the raw value of the first pair whose key matches exactly, or nullopt when there is no
// query or no such key. For "p?sid=ab&tdsid=cd", the key "sid" gives "ab" and "tdsid" gives "cd".
// Nothing is percent-decoded. The value is copied, so it can outlive the address.
std::optional<std::string> queryParam(std::string_view url, std::string_view key) {
    const auto q = url.find('?');
    if (q == std::string_view::npos) return std::nullopt;
    std::string_view query = url.substr(q + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        // Without a further '&', amp is npos and substr takes the rest, which is how the last pair
        // is read.
        const std::string_view pair = query.substr(0, amp);
        // Comparing from the start of the pair keeps "sid" from matching inside "tdsid=cd", and
        // requiring '=' right after the key keeps it from matching a longer name such as "sidx=1".
        // The size test has to come before the index, since a pair may be just the key.
        if (pair.substr(0, key.size()) == key && pair.size() > key.size() &&
            pair[key.size()] == '=') {
            return std::string(pair.substr(key.size() + 1));
        }
        // This was the last pair. Going on would compute npos + 1, which wraps to 0 and would scan
        // the same pair forever.
        if (amp == std::string_view::npos) break;
        query = query.substr(amp + 1);
    }
    return std::nullopt;
}

// An address without '?' comes back whole, because substr clamps npos to the end. The result
// points into the argument, so with a temporary string it may be used only within the same
// expression.
std::string_view beforeQuery(std::string_view url) { return url.substr(0, url.find('?')); }

// Indexing an absent key on this temporary creates a null, and get then throws because null is not
// a string, so a sample without "sid" fails its test instead of giving an empty id.
std::string sessionIdOf(std::string_view init) { return parse(init)["sid"].get<std::string>(); }

TEST(MockResponses, EveryJsonAnswerIsAStrictJsonObjectWithSuccessStatus) {
    for (const auto& [name, text] : jsonSamples()) {
        SCOPED_TRACE(name);
        // Acceptance is tested before parsing so that broken text shows up as a failed assertion
        // under the sample's name rather than as an exception. The default grammar allows neither
        // comments nor trailing commas.
        ASSERT_TRUE(Json::accept(text));
        const Json json = parse(text);
        ASSERT_TRUE(json.is_object());
        // The default "" turns a missing status into an ordinary mismatch. value() throws on
        // anything but an object, which is why the type is asserted first.
        EXPECT_EQ(json.value("status", ""), "success");
    }
}

// Pins the individual values that steer the payment flow, one JSON pointer per row. The success,
// decline and cascading answers need few rows, because other tests prove them equal to a sibling
// apart from one key.
TEST(MockResponses, FlowDrivingValues) {
    struct Row {
        std::string_view sample;
        std::string_view text;
        std::string pointer;
        Json expected;
    };
    // The expected column is itself JSON, so null, booleans, numbers, strings and empty containers
    // fit one table and their kind is compared too: the text "627" would not equal the number 627,
    // and an empty array would not equal an empty object.
    const std::vector<Row> rows{
        {"InitJson", InitJson, "/payment", nullptr},
        {"InitJson", InitJson, "/translations", Json::object()},
        {"InitJson", InitJson, "/secureLogos", Json::object()},
        {"InitJson", InitJson, "/savedAccounts/0/number", "555555******4444"},
        {"InitJson", InitJson, "/savedAccounts/1/number", "424242******4242"},
        {"InitJson", InitJson, "/savedAccounts/0/type", "card"},
        {"InitJson", InitJson, "/savedAccounts/1/operation_type", "purchase"},
        {"InitJson", InitJson, "/savedAccounts/0/additional/recurring_enable", false},
        {"InitJson", InitJson, "/savedAccounts/1/additional/email", ""},
        {"InitJson", InitJson, "/savedAccounts/1/additional/phone", ""},
        {"InitJson", InitJson, "/savedAccounts/0/additional/country", ""},
        {"InitJson", InitJson, "/savedAccounts/0/additional/card/type", "mastercard"},
        {"InitJson", InitJson, "/savedAccounts/1/additional/card/type", "visa"},
        {"InitJson", InitJson, "/savedAccounts/0/additional/card/expiry", "03/26"},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "/payment", nullptr},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "/translations", Json::object()},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "/secureLogos", Json::object()},
        {"InitWithPayment", InitWithPayment, "/translations", Json::object()},
        {"InitWithPayment", InitWithPayment, "/cardTypes", Json::object()},
        {"InitWithPayment", InitWithPayment, "/secureLogos", Json::object()},
        {"InitWithPayment", InitWithPayment, "/payment/status", "processing"},
        {"InitWithPayment", InitWithPayment, "/payment/method", "card"},
        {"InitWithPayment", InitWithPayment, "/payment/sum", 123},
        {"InitWithPayment", InitWithPayment, "/payment/currency", "RUB"},
        {"InitWithPayment", InitWithPayment, "/payment/type", "purchase"},
        {"InitWithPayment", InitWithPayment, "/payment/account/type", "mastercard"},
        {"InitWithPayment", InitWithPayment, "/payment/cascading_with_redirect", false},
        {"InitWithPayment", InitWithPayment, "/payment/complete_fields", Json::array()},
        {"CardPaymentCreateSuccess", CardPaymentCreateSuccess, "/request/general/project_id", 627},
        {"CardPaymentCreateSuccess", CardPaymentCreateSuccess, "/request/general/payment_id",
         "id_1234567890"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/status",
         "processing"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/id",
         "id_1234567890"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/sum", 1000},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/currency", "RUB"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/sum_real/amount",
         1000},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/sum_real/currency",
         "RUB"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/method", "card"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/method_name",
         "Card payments"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/type", "purchase"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/account/number",
         "555555******4444"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/account/type",
         "mastercard"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing,
         "/payment/account/expiry_month", "03"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing,
         "/payment/account/expiry_year", "2026"},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing,
         "/payment/cascading_with_redirect", false},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, "/payment/complete_fields",
         Json::array()},
        {"CardPaymentStatusSuccess", CardPaymentStatusSuccess, "/payment/status", "success"},
        {"CardPaymentStatusDecline", CardPaymentStatusDecline, "/payment/status", "decline"},
        {"CardPaymentStatusAwaitingClarification", CardPaymentStatusAwaitingClarification,
         "/payment/status", "awaiting clarification"},
        {"CardPaymentStatusAwaitingClarification", CardPaymentStatusAwaitingClarification,
         "/payment/sum", 1031},
        {"CardPaymentStatusAwaitingClarification", CardPaymentStatusAwaitingClarification,
         "/payment/currency", "USD"},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult,
         "/payment/status", "awaiting 3ds result"},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult, "/payment/sum",
         1031},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult,
         "/payment/currency", "USD"},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult,
         "/payment/account/number", "555555******4444"},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult,
         "/payment/cascading_with_redirect", false},
        {"CardPaymentStatusAwaiting3dsResultCascading",
         CardPaymentStatusAwaiting3dsResultCascading, "/payment/status", "awaiting 3ds result"},
        {"CardPaymentStatusAwaiting3dsResultCascading",
         CardPaymentStatusAwaiting3dsResultCascading, "/payment/cascading_with_redirect", true},
        {"SendClarificationSuccess", SendClarificationSuccess, "/payment/status", "processing"},
        {"SendClarificationSuccess", SendClarificationSuccess, "/payment/sum", 1031},
        {"SendClarificationSuccess", SendClarificationSuccess, "/payment/currency", "USD"},
        {"SendClarificationSuccess", SendClarificationSuccess, "/payment/method", "card"},
        {"SendClarificationSuccess", SendClarificationSuccess, "/payment/cascading_with_redirect",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sample) + row.pointer);
        const Json json = parse(row.text);
        const Pointer pointer(row.pointer);
        // Presence is checked apart from the value, since a key that holds null differs from a key
        // that is absent. "/payment" in InitJson must be there and be null. It also keeps at()
        // from throwing on a missing path.
        ASSERT_TRUE(json.contains(pointer));
        EXPECT_EQ(json.at(pointer), row.expected);
    }
}

TEST(MockResponses, ListSizes) {
    struct Row {
        std::string_view sample;
        std::string_view text;
        std::string pointer;
        std::size_t size;
    };
    const std::vector<Row> rows{
        {"InitJson", InitJson, "/savedAccounts", 2},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "/savedAccounts", 1},
        {"CardPaymentStatusAwaitingClarification", CardPaymentStatusAwaitingClarification,
         "/payment/clarification_fields", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sample) + row.pointer);
        const Json json = parse(row.text);
        // size() also answers for values that are not lists: a string counts as 1 and null as 0.
        // Without the array check, a single string could pass for a one-element list.
        ASSERT_TRUE(json.at(Pointer(row.pointer)).is_array());
        EXPECT_EQ(json.at(Pointer(row.pointer)).size(), row.size);
    }
    // No methods and no saved accounts when init hands back an existing payment.
    const Json withPayment = parse(InitWithPayment);
    // The keys must be absent altogether; an empty object or list would fail here.
    EXPECT_FALSE(withPayment.contains("paymentMethods"));
    EXPECT_FALSE(withPayment.contains("savedAccounts"));
}

// Fixes the length and alphabet of the placeholder ids and tokens while leaving their characters
// free, so a sample may get new filler as long as its shape stays the same.
TEST(MockResponses, PlaceholderLengthsAndAlphabets) {
    enum class Alphabet { Alnum, Hex, Base64 };
    struct Row {
        std::string_view sample;
        std::string_view text;
        std::string pointer;
        std::size_t length;
        Alphabet alphabet;
    };
    // Base64 rows need a length divisible by four, or isBase64 could not hold as well: 500 is 125
    // groups and 144 is 36.
    const std::vector<Row> rows{
        {"InitJson", InitJson, "/sid", 26, Alphabet::Alnum},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "/sid", 26, Alphabet::Alnum},
        {"InitWithPayment", InitWithPayment, "/sid", 26, Alphabet::Alnum},
        {"InitJson", InitJson, "/savedAccounts/0/token", 64, Alphabet::Hex},
        {"InitJson", InitJson, "/savedAccounts/1/token", 64, Alphabet::Hex},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "/savedAccounts/0/token", 64,
         Alphabet::Hex},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult,
         "/payment/acs/pa_req", 500, Alphabet::Base64},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult,
         "/payment/acs/md", 144, Alphabet::Base64},
        {"CardPaymentStatusAwaiting3dsResultCascading",
         CardPaymentStatusAwaiting3dsResultCascading, "/payment/acs/pa_req", 500,
         Alphabet::Base64},
        {"CardPaymentStatusAwaiting3dsResultCascading",
         CardPaymentStatusAwaiting3dsResultCascading, "/payment/acs/md", 144, Alphabet::Base64},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sample) + row.pointer);
        const std::string value = parse(row.text).at(Pointer(row.pointer)).get<std::string>();
        // The alphabet helpers accept empty text, so this comparison is what rejects an emptied
        // placeholder.
        EXPECT_EQ(value.size(), row.length);
        switch (row.alphabet) {
            case Alphabet::Alnum: EXPECT_TRUE(isAlnum(value)) << value; break;
            case Alphabet::Hex: EXPECT_TRUE(isHex(value)) << value; break;
            case Alphabet::Base64: EXPECT_TRUE(isBase64(value)) << value; break;
        }
    }
}

// Two comparisons against the first sample tie all three together. The check of the return
// addresses relies on this, as it compares them with the id from InitJson alone.
TEST(MockResponses, InitSamplesShareOneSessionId) {
    const std::string sid = sessionIdOf(InitJson);
    EXPECT_EQ(sessionIdOf(InitWithCustomerFieldsAll), sid);
    EXPECT_EQ(sessionIdOf(InitWithPayment), sid);
}

// Links two steps of the mock flow: the id handed out when the sale is created must be the one
// that the status answer reports, or the followed payment would appear to be a different one.
TEST(MockResponses, PaymentIdOfTheSaleAnswerIsTheOneFollowed) {
    const Json sale = parse(CardPaymentCreateSuccess);
    const Json status = parse(CardPaymentStatusProcessing);
    EXPECT_EQ(sale.at(Pointer("/request/general/payment_id")), status.at(Pointer("/payment/id")));
    // The request id just has to be non-empty text, because no other sample refers to it.
    EXPECT_FALSE(sale.at(Pointer("/request/request_id")).get<std::string>().empty());
}

// Both addresses have a "sid" parameter, but they hold different things: the one in acs_url is a
// 64-digit hex value, while the one in TermUrl is the 26-character session id from the init
// answer.
TEST(MockResponses, AcsAddressesCarryTheirIdentifiers) {
    for (const auto& [name, text] :
         std::vector<Sample>{{"plain", CardPaymentStatusAwaiting3dsResult},
                             {"cascading", CardPaymentStatusAwaiting3dsResultCascading}}) {
        SCOPED_TRACE(name);
        const Json acs = parse(text).at(Pointer("/payment/acs"));
        const auto acsUrl = acs.at("acs_url").get<std::string>();
        const auto sid = queryParam(acsUrl, "sid");
        const auto tdsid = queryParam(acsUrl, "tdsid");
        // Both optionals are dereferenced below, so a missing parameter ends the test here and
        // prints the address it was sought in.
        ASSERT_TRUE(sid && tdsid) << acsUrl;
        EXPECT_EQ(sid->size(), 64u);
        EXPECT_TRUE(isHex(*sid));
        EXPECT_EQ(tdsid->size(), 32u);
        EXPECT_TRUE(isHex(*tdsid));

        const auto termUrl = acs.at("TermUrl").get<std::string>();
        const auto termSid = queryParam(termUrl, "sid");
        ASSERT_TRUE(termSid) << termUrl;
        EXPECT_EQ(termSid->size(), 26u);
        // The return address has to lead back to the session that init opened, so changing "sid"
        // in the init samples means changing TermUrl as well.
        EXPECT_EQ(*termSid, sessionIdOf(InitJson));
    }
}

// Walks the document depth first and appends each string value containing "://", whole and with
// duplicates kept. Iterating an object yields its values, so an address used as a key would not be
// collected. Numbers, booleans and null match neither branch and end the recursion.
void collectUrls(const Json& json, std::vector<std::string>& out) {
    if (json.is_string()) {
        const auto& s = json.get_ref<const std::string&>();
        if (s.find("://") != std::string::npos) out.push_back(s);
    } else if (json.is_structured()) {
        for (const auto& item : json) collectUrls(item, out);
    }
}

// Takes the text between "://" and the next '/', '?' or '#', or up to the end when none follows.
// With an https address the host starts at index 8. The argument must contain "://", as the
// strings gathered by the caller do. A port is kept, so an address with one would fail the suffix
// check.
std::string hostOf(std::string_view url) {
    const auto start = url.find("://") + 3;
    return std::string(url.substr(start, url.find_first_of("/?#", start) - start));
}

TEST(MockResponses, EveryAddressIsHttpsOnAReservedTestHost) {
    std::vector<std::string> urls;
    for (const auto& sample : jsonSamples()) collectUrls(parse(sample.text), urls);
    // Steps through the HTML page by the "://" marks. Restarting at at + 3 moves past the current
    // mark, since searching again from at would find the same one without end.
    for (auto at = AcsExamplePage.find("://"); at != std::string_view::npos;
         at = AcsExamplePage.find("://", at + 3)) {
        // Widens the hit to the quoted attribute value around it: back to the nearest quote before
        // the mark, then on to the next quote after it. This relies on addresses in the page
        // standing inside double quotes.
        const auto begin = AcsExamplePage.rfind('"', at) + 1;
        urls.emplace_back(AcsExamplePage.substr(begin, AcsExamplePage.find('"', at) - begin));
    }
    // Keeps the loop below from passing on an empty list if the collecting breaks. The two 3-D
    // Secure answers, with acs_url and TermUrl each, account for four.
    ASSERT_GE(urls.size(), 4u);
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that doesn't scan the rest.
        EXPECT_EQ(url.rfind("https://", 0), 0u);
        const std::string host = hostOf(url);
        // Makes the subtraction below valid and demands a name in front of the suffix: "pay.test"
        // has 8 characters, and the last five are ".test". That top-level domain is reserved for
        // testing and is not delegated in public DNS.
        ASSERT_GT(host.size(), 5u);
        EXPECT_EQ(host.substr(host.size() - 5), ".test");
    }
}

// Expected data for one brand. Both length limits are inclusive, and typicalNumber supplies the
// full number for recognition as well as the six leading digits for the length probes.
struct CardTypeRow {
    std::string code;
    int minLength;
    int maxLength;
    std::string typicalNumber;
};

// Rows stand in the same order as the brands in the answers and are matched to them by index, so
// inserting or moving a brand in the samples calls for the same change here. The order also
// decides which pattern gets the first try.
const std::vector<CardTypeRow> kCardTypes{
    {"visa", 13, 19, "4111111111111111"},
    {"mastercard", 16, 16, "5555555555554444"},
    {"cup", 16, 19, "6212345678000001"},
    {"discover", 13, 16, "6011111111111117"},
    {"amex", 15, 15, "378282246310005"},
    {"diners_club", 14, 14, "30569309025904"},
    {"jcb", 16, 16, "3530111333300000"},
    {"switch", 16, 19, "5641820000000005"},
    {"dankort", 16, 16, "5019717000000007"},
    {"rupay", 16, 16, "6073849000000009"},
    {"maestro", 13, 20, "5018000000000009"},
    {"solo", 16, 19, "6767000000000000"},
    {"forbrugsforeningen", 16, 16, "6007220000000004"},
    {"laser", 15, 16, "6706120000000000"},
    {"belcard", 16, 16, "9112340000000006"},
    {"mir", 16, 19, "2200120000000000"},
    {"napas", 16, 16, "9704120000000006"},
    {"uzcard", 16, 16, "8600120000000003"},
    {"humo", 16, 16, "9860120000000006"},
    {"troy", 16, 16, "9792120000000009"},
    {"prostir", 16, 16, "9804120000000005"},
    {"koreanlocalcard", 16, 16, "9410120000000001"},
};

// The "1" in the pointer is a key of the paymentMethods object, not an array position. Returning
// by value is required, because at() refers into a parsed document that is gone after this
// statement.
Json cardTypesOf(std::string_view init) {
    return parse(init).at(Pointer("/paymentMethods/1/card_types"));
}

TEST(MockResponses, CardMethodListsTheCardTypesInOrder) {
    for (const auto& [name, text] : std::vector<Sample>{kInitSamples[0], kInitSamples[1]}) {
        SCOPED_TRACE(name);
        const Json types = cardTypesOf(text);
        // Indexing by position is valid only when both lists are equally long, so a size mismatch
        // has to stop the test.
        ASSERT_EQ(types.size(), kCardTypes.size());
        for (std::size_t i = 0; i < kCardTypes.size(); ++i) {
            SCOPED_TRACE(kCardTypes[i].code);
            EXPECT_EQ(types[i].at("code"), kCardTypes[i].code);
            EXPECT_EQ(types[i].at("minLength"), kCardTypes[i].minLength);
            EXPECT_EQ(types[i].at("maxLength"), kCardTypes[i].maxLength);
        }
    }
    // The loop above doesn't look at "regExp". Comparing the complete lists covers it, and it lets
    // the pattern test below use InitJson alone and still speak for both samples.
    EXPECT_EQ(cardTypesOf(InitJson), cardTypesOf(InitWithCustomerFieldsAll));
}

// The new-card form takes a number only when its brand is among the answer's own "cardTypes", so
// that map names every brand of the card method.
TEST(MockResponses, AnswerListsTheCardMethodsBrandsAsItsCardTypes) {
    for (const auto& [name, text] : std::vector<Sample>{kInitSamples[0], kInitSamples[1]}) {
        SCOPED_TRACE(name);
        // The document gets a name of its own because items() only refers to it. Calling items()
        // directly on the parsed temporary would leave the loop reading freed memory.
        const Json listed = parse(text).at("cardTypes");
        std::vector<std::string> keys;
        for (const auto& [code, title] : listed.items()) {
            keys.push_back(code);
            // Titles are not pinned to a wording, but each brand must carry some text.
            EXPECT_TRUE(title.is_string() && !title.get<std::string>().empty()) << code;
        }
        std::vector<std::string> methodCodes;
        for (const auto& type : cardTypesOf(text)) methodCodes.push_back(type.at("code").get<std::string>());
        // Both lists are compared in document order, so the same brands in another order fail too,
        // as does a brand present on just one side.
        EXPECT_EQ(keys, methodCodes);
    }
}

// Recognition tries the patterns in list order and takes the first that matches anywhere in
// the number, so each network's typical number must not be claimed by an earlier brand.
TEST(MockResponses, CardTypePatternsRecogniseTheirOwnNetwork) {
    const Json types = cardTypesOf(InitJson);
    ASSERT_EQ(types.size(), kCardTypes.size());
    std::vector<std::regex> patterns;
    for (const auto& type : types) {
        SCOPED_TRACE(type.at("code").get<std::string>());
        // Constructing std::regex throws when the pattern is malformed. Catching it here names the
        // brand in the failure, and leaving the test at once keeps patterns and types aligned by
        // index for the loops below.
        try {
            patterns.emplace_back(type.at("regExp").get<std::string>());
        } catch (const std::regex_error& e) {
            FAIL() << "pattern does not compile: " << e.what();
        }
    }
    for (std::size_t i = 0; i < kCardTypes.size(); ++i) {
        const auto& row = kCardTypes[i];
        SCOPED_TRACE(row.code);
        // Repeats the first-match rule: the inner loop stops at the first pattern that fits, and
        // the index found is then turned back into a brand. If a pattern earlier in the list also
        // accepted this number, the code compared below would be that other brand's.
        std::optional<std::size_t> first;
        for (std::size_t j = 0; j < patterns.size() && !first; ++j) {
            if (std::regex_search(row.typicalNumber, patterns[j])) first = j;
        }
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(types[*first].at("code"), row.code);

        // The pattern admits the brand's shortest and longest number and nothing outside.
        const std::string prefix = row.typicalNumber.substr(0, 6);
        // Builds a probe of n digits from the brand's first six by padding with zeros. For "visa"
        // and n = 13, "411111" becomes "4111110000000". The probes carry no valid check digit,
        // because only the pattern is under test.
        const auto ofLength = [&](int n) {
            std::string s = prefix;
            s.resize(static_cast<std::size_t>(n), '0');
            return s;
        };
        // Tests the row's own pattern on both sides of each limit: for "visa", 12 and 20 digits
        // must fail while 13 and 19 match. As the search accepts a match anywhere, the 20-digit
        // case passes only if the pattern is tied to both ends of the number; otherwise it would
        // find 19 digits within it.
        EXPECT_FALSE(std::regex_search(ofLength(row.minLength - 1), patterns[i]));
        EXPECT_TRUE(std::regex_search(ofLength(row.minLength), patterns[i]));
        EXPECT_TRUE(std::regex_search(ofLength(row.maxLength), patterns[i]));
        EXPECT_FALSE(std::regex_search(ofLength(row.maxLength + 1), patterns[i]));
    }
}

// Pins what tells the methods apart in a table and checks what they have in common inside the
// loop, so the shared values are not repeated in each row.
TEST(MockResponses, PaymentMethodsPerInitSample) {
    struct Row {
        std::string_view sample;
        std::string_view text;
        std::string id;
        std::string code;
        std::string name;
        bool vatInfo;
        std::optional<std::string> title;
    };
    // A title of nullopt means that the method has no "translations" object at all. This is where
    // the two samples differ for method 201: InitJson has none, while InitWithCustomerFieldsAll
    // titles it "Google Pay".
    const std::vector<Row> rows{
        {"InitJson", InitJson, "1", "card", "Card payments", false, std::nullopt},
        {"InitJson", InitJson, "201", "google_pay_host", "GooglePay via Host", true, std::nullopt},
        {"InitJson", InitJson, "87", "apple_pay_core", "Apple Pay Integrated", true, "Apple Pay"},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "1", "card", "Card payments",
         false, std::nullopt},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "201", "google_pay_host",
         "GooglePay via Host", true, "Google Pay"},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "87", "apple_pay_core",
         "Apple Pay Integrated", true, "Apple Pay"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sample) + " method " + row.id);
        // The list is copied out of the parsed document first, so the reference taken on the next
        // line has an owner that lives through the whole iteration.
        const Json methods = parse(row.text).at("paymentMethods");
        const Json& method = methods.at(row.id);
        EXPECT_EQ(method.at("code"), row.code);
        EXPECT_EQ(method.at("name"), row.name);
        EXPECT_EQ(method.at("vat_info"), row.vatInfo);
        EXPECT_EQ(method.at("wallet_mode_ask"), 1);
        EXPECT_EQ(method.at("banks"), Json::array());
        EXPECT_EQ(method.at("family"), "");
        // The key must exist and hold null; at() throws if it is missing.
        EXPECT_TRUE(method.at("icons").is_null());
        if (row.title) {
            EXPECT_EQ(method.at(Pointer("/translations/title")), *row.title);
        } else {
            EXPECT_FALSE(method.contains("translations"));
        }
        // Ties presence to the code in both directions: the card method must have a payment
        // address and the wallet methods must not.
        EXPECT_EQ(method.contains("payment_url"), row.code == "card");
    }
    for (const auto& sample : {InitJson, InitWithCustomerFieldsAll}) {
        std::vector<std::string> ids;
        const Json methods = parse(sample).at("paymentMethods");
        for (const auto& [id, method] : methods.items()) {
            ids.push_back(id);
        }
        // Comparing complete lists also rules out any method beyond these three. The ids are
        // strings, so "201" before "87" is the expected order although it is not the numeric one.
        EXPECT_EQ(ids, (std::vector<std::string>{"1", "201", "87"}));
    }
}

// A customer field reduced to the properties that the table compares. Labels, hints and
// placeholders are left out, so their wording can change without touching the expectations.
struct Field {
    std::string name;
    bool required;
    bool hidden;
    bool tokenize;
    std::string type;
    std::string validator;  // empty: none

    // Compares member by member. Comparing two vectors of fields needs this operator.
    bool operator==(const Field&) const = default;
};

// Lets gtest print a readable field when two lists differ. A row reads like "first_name required
// type=text validator=String255", and flags that are false leave no trace.
std::ostream& operator<<(std::ostream& os, const Field& f) {
    return os << f.name << (f.required ? " required" : "") << (f.hidden ? " hidden" : "")
              << (f.tokenize ? " tokenize" : "") << " type=" << f.type
              << " validator=" << f.validator;
}

// Absent flags read as false, an absent type as "text" and an absent validator as none.
Field fieldOf(const Json& json) {
    // The name is mandatory and throws when missing, while the other properties fall back to
    // defaults. The fallback covers absence only: a key that is present but holds null throws. An
    // empty validator and an absent one both become "", so this view can't tell them apart.
    return {json.at("name").get<std::string>(), json.value("required", false),
            json.value("hidden", false),        json.value("tokenize", false),
            json.value("type", "text"),         json.value("validator", "")};
}

TEST(MockResponses, CustomerFieldsPerMethod) {
    // The sample that asks for all customer fields gives both wallet methods the same three, so
    // the two rows share one list.
    const std::vector<Field> walletFieldsAll{
        {"first_name", true, false, false, "text", ""},
        {"customer_phone", true, false, false, "tel", "MobilePhone"},
        {"email", true, false, false, "email", "Email"},
    };
    struct Row {
        std::string_view sample;
        std::string_view text;
        std::string methodId;
        std::vector<Field> fields;
    };
    // Fields are listed in the order of the answer, and the comparison depends on it. The empty
    // list for method "1" still requires the "customer_fields" key, because at() throws when it is
    // absent.
    const std::vector<Row> rows{
        {"InitJson", InitJson, "1", {}},
        {"InitJson",
         InitJson,
         "201",
         {{"first_name", true, false, false, "text", "String255"},
          {"last_name", false, true, false, "text", "String255"},
          {"country", false, false, false, "text", "String255"},
          {"state", false, false, false, "text", "String255"}}},
        {"InitJson",
         InitJson,
         "87",
         {{"email", true, false, false, "email", "Email"},
          {"first_name", false, false, false, "text", "String255"}}},
        {"InitWithCustomerFieldsAll",
         InitWithCustomerFieldsAll,
         "1",
         {{"first_name", true, false, true, "text", ""},
          {"last_name", false, false, false, "text", ""},
          {"customer_phone", true, false, false, "tel", "MobilePhone"},
          {"email", true, false, false, "email", "Email"},
          {"middle_name", false, true, false, "text", ""},
          {"account_id", false, false, false, "text", "String255"},
          {"Date", true, false, false, "date", "Birthday"},
          {"Type_password", true, false, false, "password", ""},
          {"Number", true, false, false, "number", ""}}},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "201", walletFieldsAll},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, "87", walletFieldsAll},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sample) + " method " + row.methodId);
        const Json method = parse(row.text).at("paymentMethods").at(row.methodId);
        std::vector<Field> actual;
        for (const auto& field : method.at("customer_fields")) actual.push_back(fieldOf(field));
        EXPECT_EQ(actual, row.fields);
    }
}

// Checks the fields the payer is asked to fill in when a payment awaits clarification. Their names
// are dotted paths that stay flat strings in the JSON, not nested objects.
TEST(MockResponses, ClarificationFields) {
    struct Row {
        std::string name;
        std::string validator;
    };
    const std::vector<Row> expected{
        {"avs_data.avs_post_code", "AvsPostCode"},
        {"avs_data.avs_street_address", ""},
    };
    const Json fields =
        parse(CardPaymentStatusAwaitingClarification).at(Pointer("/payment/clarification_fields"));
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields[i].at("name"), expected[i].name);
        // Unlike customer fields, these must state the validator key even when there is no check:
        // the street address holds "", and leaving the key out would throw here.
        EXPECT_EQ(fields[i].at("validator"), expected[i].validator);
        for (const char* key :
             {"default_label", "default_hint", "default_placeholder", "default_error_message"}) {
            // The wording is free, but none of the four texts may be missing or empty.
            EXPECT_FALSE(fields[i].at(key).get<std::string>().empty()) << key;
        }
    }
}

// Validator names and input types must be ones the mappers know, or the field silently loses
// its check or falls back to a text input.
TEST(MockResponses, FieldValidatorsAndTypesAreKnownNames) {
    // These sets are written out by hand, so a sample that starts to use another name needs it
    // added here, once the mappers know it.
    const std::set<std::string> validators{
        "Email", "Birthday", "AboveZero", "String15", "String30", "String100",
        "String255", "String512", "Date", "FxcmAccountNumber", "MobilePhone", "MinAge",
        "Month", "PostalCode", "Year", "pan", "AvsPostCode", "StreetAddress"};
    const std::set<std::string> types{"text", "tel", "password", "file", "textarea",
                                      "number", "search", "url", "email", "date"};
    for (const auto& sample : {InitJson, InitWithCustomerFieldsAll}) {
        const Json methods = parse(sample).at("paymentMethods");
        for (const auto& [id, method] : methods.items()) {
            for (const auto& field : method.at("customer_fields")) {
                SCOPED_TRACE(id + " " + field.at("name").get<std::string>());
                // A customer field may do without a validator, so only one that is written is
                // looked up. An empty string would fail, as it is not among the names.
                if (field.contains("validator")) {
                    EXPECT_TRUE(validators.count(field.at("validator").get<std::string>()));
                }
                // The type has to be spelled out in the sample: at() throws when it is absent,
                // whereas fieldOf would quietly read it as "text".
                EXPECT_TRUE(types.count(field.at("type").get<std::string>()));
            }
        }
    }
    const Json fields =
        parse(CardPaymentStatusAwaitingClarification).at(Pointer("/payment/clarification_fields"));
    // Only the first clarification field is looked up. The second has an empty validator, which is
    // not in the set.
    EXPECT_TRUE(validators.count(fields[0].at("validator").get<std::string>()));
}

// Proves that the two answers are the same document except for one flag, so the values pinned on
// the plain one, such as sum and currency, hold for the cascading one as well.
TEST(MockResponses, ThreeDSecureAnswersDifferOnlyInTheCascadingFlag) {
    const Json plain = parse(CardPaymentStatusAwaiting3dsResult);
    Json cascading = parse(CardPaymentStatusAwaiting3dsResultCascading);
    EXPECT_EQ(plain.at(Pointer("/payment/cascading_with_redirect")), false);
    EXPECT_EQ(cascading.at(Pointer("/payment/cascading_with_redirect")), true);
    // Assigning through the pointer changes the existing value in place and leaves the key where
    // it was. That matters because objects that keep document order compare their keys in order.
    cascading[Pointer("/payment/cascading_with_redirect")] = false;
    EXPECT_EQ(cascading, plain);

    std::vector<std::string> acsKeys;
    for (const auto& [key, value] : plain.at(Pointer("/payment/acs")).items()) {
        acsKeys.push_back(key);
    }
    // Fixes both the set of keys and their order, including the capital T of "TermUrl", which
    // differs from the lower-case style of the other three.
    EXPECT_EQ(acsKeys, (std::vector<std::string>{"pa_req", "acs_url", "md", "TermUrl"}));
}

// Shows that the three answers tell one story about one payment at different stages, so the values
// pinned on the processing answer need not be repeated for success and decline.
TEST(MockResponses, CardStatusAnswersDifferOnlyInThePaymentStatus) {
    Json processing = parse(CardPaymentStatusProcessing);
    Json success = parse(CardPaymentStatusSuccess);
    Json decline = parse(CardPaymentStatusDecline);
    for (Json* json : {&processing, &success, &decline}) {
        // Removes only the status inside "payment". The top-level "status" stays and takes part in
        // the comparison.
        json->at("payment").erase("status");
    }
    EXPECT_EQ(success, processing);
    EXPECT_EQ(decline, processing);
}

TEST(MockResponses, AcsPageIsAChallengeFormPostingBackToTheReturnAddress) {
    const std::string_view page = AcsExamplePage;
    for (const std::string_view fragment :
         {"<title>3D Secure</title>", "method=\"post\"", "type=\"password\"", ">Submit</button>",
          ">Cancel</button>", "name=\"PaRes\"", "name=\"MD\""}) {
        EXPECT_NE(page.find(fragment), std::string_view::npos) << fragment;
    }
    // Returns the text from the end of the prefix up to the next double quote, or an empty string
    // when the prefix is not in the page. With the prefix name="MD" value=" it yields the hidden
    // field's value. The match is literal, so attribute order and spacing in the page matter.
    const auto attribute = [&](std::string_view prefix) {
        const auto begin = page.find(prefix);
        if (begin == std::string_view::npos) return std::string();
        const auto valueAt = begin + prefix.size();
        return std::string(page.substr(valueAt, page.find('"', valueAt) - valueAt));
    };
    const Json acs = parse(CardPaymentStatusAwaiting3dsResult).at(Pointer("/payment/acs"));
    // The 3-D Secure step ends when the web view loads the return address (query ignored).
    EXPECT_EQ(beforeQuery(attribute("action=\"")),
              beforeQuery(acs.at("TermUrl").get<std::string>()));
    // The page must post back the same md that the status answer supplied. Using the plain answer
    // is enough, as the cascading one has an identical acs object.
    EXPECT_EQ(attribute("name=\"MD\" value=\""), acs.at("md").get<std::string>());
    // The posted PaRes is filler that only has to look like Base64; it is not compared with the
    // pa_req of the answer.
    EXPECT_TRUE(isBase64(attribute("name=\"PaRes\" value=\"")));
}

// Readers skip keys they do not declare, so a misspelt key would silently lose its value.
// Each object may hold only the keys its reader declares, plus the sample extras it skips.
class WireKeys {
public:
    // Entry point for init answers. The optional sections are visited only when present, since the
    // answer with an existing payment has neither methods nor saved accounts. The method loop runs
    // over the values of an object keyed by id, so the ids themselves are not checked as keys.
    void initResponse(const Json& j) {
        within(j, "init", {"status", "errors", "sid", "cardTypes", "paymentMethods",
                           "translations", "savedAccounts", "payment", "secureLogos"});
        if (j.contains("paymentMethods")) {
            for (const auto& m : j.at("paymentMethods")) method(m);
        }
        if (j.contains("savedAccounts")) {
            for (const auto& a : j.at("savedAccounts")) savedAccount(a);
        }
        // An init answer without a running payment, such as InitJson, holds an explicit null here,
        // which the object check in within would reject.
        if (j.contains("payment") && !j.at("payment").is_null()) payment(j.at("payment"));
    }

    // Here the payment is mandatory: at() throws when it is missing. The answer to sent
    // clarification fields has the same outer shape and is passed through this method too.
    void statusResponse(const Json& j) {
        within(j, "status response", {"status", "errors", "payment"});
        payment(j.at("payment"));
    }

    // Checks three nested levels one by one, because within looks at the direct keys of a single
    // object and doesn't descend.
    void saleResponse(const Json& j) {
        within(j, "sale response", {"status", "errors", "request", "acs_return_url"});
        within(j.at("request"), "request", {"request_id", "general"});
        within(j.at(Pointer("/request/general")), "general", {"project_id", "payment_id"});
    }

private:
    // Reports keys outside the allowed set but says nothing about missing ones, so optional keys
    // can be listed freely. The fatal check leaves this helper only, and the caller carries on
    // with its next object. The label tells which kind of object was at fault.
    static void within(const Json& j, const std::string& what,
                       const std::set<std::string>& allowed) {
        ASSERT_TRUE(j.is_object()) << what;
        for (const auto& [key, value] : j.items()) {
            EXPECT_TRUE(allowed.count(key)) << what << " has unexpected key \"" << key << '"';
        }
    }

    static void method(const Json& j) {
        within(j, "method", {"wallet_mode_ask", "wallet_save_mode", "code", "name", "family",
                             "translations", "vat_info", "payment_url", "icons", "card_types",
                             "banks", "customer_fields"});
        // The wallet methods may come without card types; the default empty array then makes the
        // loop do nothing. The contents of "translations", "banks" and "options" are not
        // inspected, only the presence of those keys is allowed.
        for (const auto& t : j.value("card_types", Json::array())) {
            within(t, "card type", {"code", "regExp", "minLength", "maxLength"});
        }
        for (const auto& f : j.value("customer_fields", Json::array())) {
            within(f, "customer field", {"name", "required", "hidden", "tokenize", "verify",
                                         "type", "hint", "label", "placeholder", "validator",
                                         "options"});
        }
    }

    static void savedAccount(const Json& j) {
        within(j, "saved account", {"id", "number", "type", "token", "additional",
                                    "last_deposit_date", "tokenize_date", "operation_type"});
        // A saved account must have both "additional" and the "card" inside it, since at() throws
        // on a missing path.
        within(j.at("additional"), "additional",
               {"card", "email", "phone", "country", "recurring_enable"});
        within(j.at(Pointer("/additional/card")), "additional card",
               {"expiry", "type", "holder", "country", "bank_name", "product_name"});
    }

    // Shared by init and status answers, so the list is the union of what a payment may hold in
    // either. A key allowed here is accepted in both kinds of answer. "account", "acs" and
    // "clarification_fields" are checked further when present; objects such as "sum_real" are not.
    static void payment(const Json& j) {
        within(j, "payment",
               {"status", "purchase", "id", "date", "method", "method_name", "description",
                "account", "sum", "acs", "threeds2", "type", "token", "clarification_fields",
                "complete_fields", "currency", "cascading_with_redirect", "project_name",
                "redirectInfo", "consent_data", "redirectInfoObject", "result_code",
                "recurring_id", "payment_message", "acs_return_url", "sum_real"});
        if (j.contains("account")) {
            within(j.at("account"), "account",
                   {"id", "number", "type", "card_holder", "expiry_month", "expiry_year"});
        }
        if (j.contains("acs")) within(j.at("acs"), "acs", {"pa_req", "acs_url", "md", "TermUrl"});
        for (const auto& f : j.value("clarification_fields", Json::array())) {
            within(f, "clarification field", {"name", "validator", "default_label", "default_hint",
                                              "default_placeholder", "default_error_message"});
        }
    }
};

TEST(MockResponses, ObjectsHoldOnlyTheKeysTheirReadersDeclare) {
    WireKeys keys;
    for (const auto& sample : kInitSamples) {
        SCOPED_TRACE(sample.name);
        keys.initResponse(parse(sample.text));
    }
    keys.saleResponse(parse(CardPaymentCreateSuccess));
    for (const auto& sample : jsonSamples()) {
        // Picks the status answers by name: those that start with "CardPaymentStatus", plus the
        // clarification answer. That makes seven of the eleven samples; the three init answers and
        // the sale answer are covered above. A status sample under another kind of name would be
        // skipped without a failure.
        if (sample.name.rfind("CardPaymentStatus", 0) != 0 &&
            sample.name != "SendClarificationSuccess") {
            continue;
        }
        // The labels inside WireKeys name just the kind of object, so this trace is what tells
        // which sample holds the unexpected key.
        SCOPED_TRACE(sample.name);
        keys.statusResponse(parse(sample.text));
    }
}

}  // namespace
}  // namespace tazu::core::mock::response
