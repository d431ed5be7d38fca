/*
 * Checks how whole records are read from JSON, written back, compared, hashed and printed, with
 * the sample records as subjects. The reading tests are tables of rows handed to one helper, which
 * decodes each input and compares either the re-encoded record or parts of the error message.
 * Success is therefore judged on encoded text, so a change in writing can also break reading rows.
 * The other tests build their records by hand, except the identity test, which decodes its two
 * answers.
 */
#include "TazuCore/utils/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/utils/Hash.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/utils/json/JsonSampleRecords.h"

namespace tazu::core {
namespace {

using sample::SampleCard;
using sample::SampleItem;
using sample::SampleRequest;
using sample::SampleResponse;

// Turns the question whether a == b compiles into a bool. A missing operator makes the requires
// expression false instead of stopping the build.
template <typename A, typename B>
constexpr bool kComparable = requires(const A& a, const B& b) { a == b; };

// One reading case: the input, and either the record written back (the canonical form of what
// was read) or the pieces the error message must contain.
struct ReadRow {
    std::string input;
    std::string writtenBack;
    // A non-empty list is what marks a row as an expected failure; writtenBack is then ignored.
    std::vector<std::string> errorParts = {};
};

// Comparing the re-encoded text covers all written keys at once, including any that should have
// been absent, and needs no operator== on R.
template <typename R>
void checkReads(const std::vector<ReadRow>& rows) {
    const Json json;
    for (const auto& row : rows) {
        const auto result = json.decodeFromString<R>(row.input);
        if (row.errorParts.empty()) {
            // On failure ASSERT leaves this helper, so later rows are not tried; going on would
            // dereference a result that holds no record.
            ASSERT_TRUE(result.ok()) << row.input << ": " << result.error().message;
            EXPECT_EQ(json.encodeToString(*result), row.writtenBack) << row.input;
        } else {
            ASSERT_FALSE(result.ok()) << row.input << " read as " << json.encodeToString(*result);
            for (const auto& part : row.errorParts) {
                EXPECT_NE(result.error().message.find(part), std::string::npos)
                    << row.input << ": '" << part << "' not in: " << result.error().message;
            }
        }
    }
}

// The property's type decides what a bare or quoted value becomes: 627 read into text is "627",
// and "42" read into small is 42. A text keeps the literal's spelling, so -1.5e3 stays as it is,
// while an integer is normalised and 007 is written as 7. Null for an optional property reads as
// absent, but the quoted "null" is ordinary text.
TEST(JsonRecordTest, ReadsUnderTheLenientWireRules) {
    checkReads<SampleRequest>({
        {"{}", "{}"},
        {"  { }  ", "{}"},
        {R"({"text":null,"small":null,"item":null,"extra":null})", "{}"},
        {R"({"text":""})", R"({"text":""})"},
        {R"({"text":"null"})", R"({"text":"null"})"},
        {"{text:627}", R"({"text":"627"})"},
        {"{text:true}", R"({"text":"true"})"},
        {"{text:-1.5e3}", R"({"text":"-1.5e3"})"},
        {"{text:hello}", R"({"text":"hello"})"},
        {R"({"flag":"false"})", R"({"flag":false})"},
        {"{flag:true}", R"({"flag":true})"},
        {R"({"small":"42"})", R"({"small":42})"},
        {"{small:-2147483648,big:9223372036854775807}", R"({"small":-2147483648,"big":9223372036854775807})"},
        {"{big:9007199254740993}", R"({"big":9007199254740993})"},
        {R"({"big":"-9223372036854775808"})", R"({"big":-9223372036854775808})"},
        {"{small:007}", R"({"small":7})"},
        {R"({"zzz":{"a":[1,{"b":[{}]}],"c":"}"},"text":"after"})", R"({"text":"after"})"},
        {R"({"zzz":[[[{"x":"]"}]]],"sid":"S","text":"after"})", R"({"sid":"S","text":"after"})"},
        {R"({"Text":"x","TEXT":"y"})", "{}"},
        {R"({"text":"a","text":"b"})", R"({"text":"b"})"},
        {R"({"te\u0078t":"\u0041"})", R"({"text":"A"})"},
        {"{tags:[]}", R"({"tags":[]})"},
        {"{tags:[a, 1, \"c\"]}", R"({"tags":["a","1","c"]})"},
        {"{labels:{}}", R"({"labels":{}})"},
        {"{labels:{b:1,a:2,b:3}}", R"({"labels":{"b":"3","a":"2"}})"},
        {"{item:{}}", R"({"item":{}})"},
        {"{items:[{code:1},{size:\"2\"}]}", R"({"items":[{"code":"1"},{"size":2}]})"},
        {"{items_by_id:{k:{code:c}}}", R"({"items_by_id":{"k":{"code":"c"}}})"},
        // A repeated key keeps its place and takes the later value whole.
        {"{items_by_id:{k:{code:a,size:1},j:{},k:{code:b}}}", R"({"items_by_id":{"k":{"code":"b"},"j":{}}})"},
        {"{customer:{a:{b:[1,2]},c:null,d:x}}", R"({"customer":{"a":{"b":[1,2]},"c":null,"d":"x"}})"},
        {"{extra:[NaN]}", R"({"extra":[NaN]})"},
        {"{card:{cvv:123,pan:\"4111\",card_holder:null}}", R"({"card":{"cvv":"123","pan":"4111"}})"},
        {"{colour:\"RED\"}", R"({"colour":"RED"})"},
        {"{colour:DARK_BLUE}", R"({"colour":"DARK_BLUE"})"},
    });
}

// The range rows sit one step past the edge: 2147483648 is 2^31, one more than a 32-bit integer
// holds, and -2147483649 is one below its minimum. Forms such as 1.0 and 1e2 are refused for an
// integer although their value is whole.
TEST(JsonRecordTest, WrongKindsAndRangesFailTheWholeRead) {
    const std::string name = "com.corvanel.tazu.core.sample.SampleRequest";
    // Null is no error for an optional property but is one for a list or map element: [a,null]
    // fails at $.tags[1], counting from zero. A key with a space appears in the path in brackets
    // and quotes.
    checkReads<SampleRequest>({
        {"[]", "", {"expected an object, found an array", "path $)"}},
        {"\"{}\"", "", {"expected an object, found a quoted text"}},
        {"{labels:[]}", "", {"key 'labels' of " + name, "expected an object, found an array", "path $.labels"}},
        {"{item:[]}", "", {"key 'item'", "expected an object"}},
        {"{tags:{}}", "", {"key 'tags'", "expected an array"}},
        {"{text:{}}", "", {"key 'text'", "expected a text, found an object"}},
        {"{text:[]}", "", {"expected a text, found an array"}},
        {"{small:2147483648}", "", {"key 'small'", "outside the 32-bit integer range"}},
        {"{small:\"-2147483649\"}", "", {"outside the 32-bit integer range"}},
        {"{big:9223372036854775808}", "", {"key 'big'", "outside the 64-bit integer range"}},
        {"{big:-99999999999999999999999999999}", "", {"outside the 64-bit integer range"}},
        {"{small:\"4x\"}", "", {"expected a 32-bit integer, found a value that is not an integer"}},
        {"{small:\"\"}", "", {"not an integer"}},
        {"{small:1.0}", "", {"not an integer"}},
        {"{small:1e2}", "", {"not an integer"}},
        {"{small:+1}", "", {"not an integer"}},
        {"{small:true}", "", {"expected a 32-bit integer, found a boolean"}},
        {"{flag:\"yes\"}", "", {"key 'flag'", "expected a boolean"}},
        {"{flag:1}", "", {"expected a boolean, found a number"}},
        {"{flag:\"False\"}", "", {"expected a boolean"}},
        {"{tags:[a,null]}", "", {"expected a text, found null", "path $.tags[1]"}},
        {"{labels:{a:null}}", "", {"expected a text, found null", "path $.labels.a"}},
        {"{labels:{\"a b\":{}}}", "", {"expected a text, found an object", "path $.labels[\"a b\"]"}},
        {"{items:[{},{size:x}]}", "", {"key 'size' of com.corvanel.tazu.core.sample.SampleItem", "path $.items[1].size"}},
        {"{card:{cvv:[]}}", "", {"key 'cvv' of com.corvanel.tazu.core.sample.SampleCard", "path $.card.cvv"}},
        {"{colour:\"red\"}", "", {"key 'colour'", "not an entry name"}},
        {"{colour:1}", "", {"expected an entry name"}},
        {"{text:\"x\"} {}", "", {"unexpected text after the JSON value"}},
        {"{text:\"x\"", "", {"unexpected end of input"}},
    });
}

// The effect of a missing or null key depends on the property. sid is marked required but has an
// optional type, so both cases read as absent. name is a required plain string, so both are
// errors. sum is a plain integer without the mark: a missing key leaves its initial 0, which is
// written back, while null is an error.
TEST(JsonRecordTest, RequiredAndNullableKeysOfAnswers) {
    const std::string field = "com.corvanel.tazu.core.sample.SampleField";
    checkReads<SampleResponse>({
        {"{}", "{}"},
        {R"({"sid":null})", "{}"},
        {R"({"status":"success","errors":["e1"],"sid":"S"})", R"({"status":"success","errors":["e1"],"sid":"S"})"},
        {R"({"fields":[{"name":"n"}]})", R"({"fields":[{"name":"n","sum":0}]})"},
        {R"({"fields":[{"name":"n","sum":"5","hint":7}]})", R"({"fields":[{"name":"n","hint":"7","sum":5}]})"},
        {R"({"fields":[{"name":"a"},{"hint":"h"}]})", "",
         {"key 'name' of " + field, "missing required key", "path $.fields[1].name"}},
        {R"({"fields":[{"name":null}]})", "", {"key 'name' of " + field, "expected a text, found null"}},
        {R"({"fields":[{"name":"n","sum":null}]})", "", {"key 'sum' of " + field, "found null"}},
        {R"({"fields":[null]})", "", {"expected an object, found null", "path $.fields[0]"}},
    });
}

// Absent and empty differ on the wire: a property without a value is left out, while an empty
// text, list or map is written. The assignments run in another order than the output, so the key
// order has to come from the record.
TEST(JsonRecordTest, WritesNonNullPropertiesInDeclarationOrderBaseKeysFirst) {
    const Json json;
    SampleRequest empty;
    EXPECT_EQ(json.encodeToString(empty), "{}");

    SampleRequest request;
    request.colour = sample::Colour::Red;
    request.text = "";
    request.tags = std::vector<std::string>{};
    request.labels = OrderedMap<std::string, std::string>{};
    // This is 2^53 + 1, which no double holds exactly, so a detour through floating point would
    // change the digits.
    request.big = 9007199254740993;
    request.sid = "S";
    request.card = SampleCard("1", std::nullopt, "A B", 30);
    // z goes in before a and must come out first, because the map keeps insertion order and does
    // not sort.
    request.labels->put("z", "1");
    request.labels->put("a", "2");
    EXPECT_EQ(json.encodeToString(request),
              R"({"sid":"S","text":"","big":9007199254740993,"tags":[],"labels":{"z":"1","a":"2"},)"
              R"("card":{"cvv":"1","card_holder":"A B","year":30},"colour":"RED"})");

    sample::SampleSaleRequest sale;
    // A card that is present but has no values is written as {} and not dropped.
    sale.card = SampleCard();
    sale.paymentId = "p";
    sale.sid = "S";
    EXPECT_EQ(json.encodeToString(sale), R"({"sid":"S","payment_id":"p","card":{}})");
}

// The default is worked out after all keys are read, so their order does not matter: in the last
// row kind comes before method and still keeps SET.
TEST(JsonRecordTest, ReadingRunsTheRecordsDerivedDefaults) {
    checkReads<sample::SampleDerived>({
        {"{}", R"({"kind":"NONE"})"},
        {"{method:card}", R"({"method":"card","kind":"FROM_METHOD"})"},
        {"{kind:SET,method:card}", R"({"method":"card","kind":"SET"})"},
    });
}

// Two records can be equal and still encode differently, since the base's sid is written but not
// compared. The hash must ignore the same keys, or equal records could land in different hash
// buckets.
TEST(JsonRecordTest, EqualityAndHashCoverOwnPropertiesOnly) {
    SampleRequest a;
    a.text = "t";
    SampleRequest b = a;
    b.sid = "other session";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.text = "u";
    EXPECT_NE(a, b);

    sample::SampleSaleRequest saleA;
    saleA.card = SampleCard("1", "4111", std::nullopt, 1);
    sample::SampleSaleRequest saleB = saleA;
    saleB.sid = "s";
    saleB.paymentId = "p";
    EXPECT_EQ(saleA, saleB) << "inherited sid and payment_id do not count";
    // The card is held by value, so saleA keeps its cvv of "1". Unlike sid and payment_id, the cvv
    // that the card inherits does count.
    saleB.card->cvv = "2";
    EXPECT_NE(saleA, saleB) << "cvv is the card payload's own first property";

    SampleResponse r1;
    SampleResponse r2;
    r2.status = "success";
    r2.errors = std::vector<std::string>{"e"};
    EXPECT_EQ(r1, r2);
    r2.sid = "S";
    EXPECT_NE(r1, r2) << "an answer's own sid counts";

    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((kComparable<SampleItem, sample::OtherItem>)) << "records of different classes are never equal";
    EXPECT_FALSE((kComparable<SampleRequest, sample::SampleSaleRequest>)) << "not even through their common base";
    EXPECT_TRUE((kComparable<SampleItem, SampleItem>));
}

// The hash is folded from 0 as 31 * previous + next. For {"c", 3} that is 31 * h + 3, with h the
// hash of "c"; with code absent it is 31 * 0 + 3 = 3. A fold starting from 1 would give 31 * 31 =
// 961 for the empty item.
TEST(JsonRecordTest, HashMultipliesBy31WithAbsentAsZero) {
    EXPECT_EQ(SampleItem().hashCode(), 0);
    EXPECT_EQ((SampleItem{"c", 3}.hashCode()), 31 * hashing::of(std::string("c")) + 3);
    EXPECT_EQ((SampleItem{std::nullopt, 3}.hashCode()), 3);
    EXPECT_EQ((SampleItem{"c", 3}.hashCode()),
              hashing::combine(std::optional<std::string>("c"), std::optional<std::int32_t>(3)));

    SampleRequest request;
    request.tags = std::vector<std::string>{"a"};
    request.colour = sample::Colour::DarkBlue;
    SampleRequest same = request;
    EXPECT_EQ(request.hashCode(), same.hashCode());
    same.colour = sample::Colour::Red;
    EXPECT_NE(request.hashCode(), same.hashCode());
}

// The text form uses property names such as itemsById, not wire keys, and prints an absent
// property as null where JSON leaves it out. A secret prints as *** whatever its length, but an
// absent secret still prints null, so the text does reveal whether it was set.
TEST(JsonRecordTest, TextFormShowsOwnPropertiesAndMasksSecrets) {
    EXPECT_EQ((SampleItem{"c", std::nullopt}.toString()), "SampleItem(code=c, size=null)");
    EXPECT_EQ(SampleCard("123", "4111111111111111", "JOHN DOE", 30).toString(),
              "SampleCard(cvv=***, pan=***, cardHolder=***, year=30)");
    EXPECT_EQ(SampleCard().toString(), "SampleCard(cvv=null, pan=null, cardHolder=null, year=null)");

    SampleResponse response;
    response.sid = "secret-session";
    response.status = "ok";
    response.fields = std::vector<sample::SampleField>{{"n", std::nullopt, 2}};
    EXPECT_EQ(response.toString(), "SampleResponse(sid=***, fields=[SampleField(name=n, hint=null, sum=2)], item=null)");

    SampleRequest request;
    request.sid = "secret-session";
    request.flag = false;
    request.labels = OrderedMap<std::string, std::string>{{"k", "v"}, {"a", "b"}};
    request.itemsById = OrderedMap<std::string, SampleItem>{{"x", SampleItem{"c", 1}}};
    request.extra = nlohmann::ordered_json::parse(R"({"b":[1,null]})");
    request.colour = sample::Colour::DarkBlue;
    request.card = SampleCard("999", "5500000000000004", std::nullopt, std::nullopt);
    const std::string text = request.toString();
    EXPECT_EQ(text,
              "SampleRequest(text=null, small=null, big=null, flag=false, tags=null, item=null, items=null, "
              "labels={k=v, a=b}, itemsById={x=SampleItem(code=c, size=1)}, customer=null, extra={\"b\":[1,null]}, "
              "card=SampleCard(cvv=***, pan=***, cardHolder=null, year=null), colour=DARK_BLUE)");
    EXPECT_EQ(text.find("secret-session"), std::string::npos);
}

// Two answers read from the same text are unequal, and so are a copy and its source; only the same
// object equals itself. Code that holds such answers by value cannot find them again by
// comparison.
TEST(JsonRecordTest, RecordsWithoutOwnPropertiesCompareByIdentity) {
    const Json json;
    auto a = json.decodeFromString<sample::SampleEmptyResponse>("{}");
    auto b = json.decodeFromString<sample::SampleEmptyResponse>("{}");
    ASSERT_TRUE(a.ok());
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(*a, *a);
    EXPECT_NE(*a, *b);
    const sample::SampleEmptyResponse copy = *a;
    EXPECT_NE(copy, *a);
    // Searching with rfind from position 0 can match only at the start, so this is a prefix test;
    // what follows the @ is not checked.
    EXPECT_EQ(a->toString().rfind("SampleEmptyResponse@", 0), 0u);
}

}  // namespace
}  // namespace tazu::core
