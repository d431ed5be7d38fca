/*
 * Checks how a flat list of customer values becomes the nested customer object. The helper
 * customerValues builds the list in the order given, transform moves the known billing and
 * identity names into the objects billing and identify without their prefix, and written
 * serialises the result for an exact comparison. Within each object, names keep the order in which
 * they first came.
 */
#include "TazuCore/mappers/customer/MapFromCustomerFieldsMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::written;
using CustomerValues = std::vector<std::shared_ptr<const CustomerFieldValue>>;

// Takes a list of pairs, not a map, because some rows repeat a name and others depend on the
// order, and a std::map would lose both.
CustomerValues customerValues(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    CustomerValues out;
    for (const auto& [name, value] : pairs) out.push_back(CustomerFieldValue::fromNameWithValue(name, value));
    return out;
}

// The "customer" object as written inside a pay request body.
TEST(MapFromCustomerFieldsMapperTest, CustomerObjectAsWritten) {
    struct Row {
        std::string what;
        CustomerValues input;
        // Only the inner object is expected here, so no session id is added before the comparison.
        std::string object;
    };
    // In the first row email is given last but written before billing, because nested objects
    // follow the top-level names. The exception is a top-level field called billing: the nested
    // object overwrites its value and so takes its earlier place, ahead of email. A nested object
    // is made only when it has at least one value. That is why an empty identify_doc_type leaves
    // the flat identify alone, and why all-empty input gives {} without a billing key.
    const std::vector<Row> rows = {
        {"top-level fields first, then billing, then identify; empty values dropped",
         customerValues({{"first_name", "A"},
                 {"billing_country", "B"},
                 {"identify_doc_type", "C"},
                 {"billing_city", ""},
                 {"email", "D"}}),
         R"({"first_name":"A","email":"D","billing":{"country":"B"},"identify":{"doc_type":"C"}})"},
        {"every billing and identity name loses its prefix",
         customerValues({{"billing_postal", "12345"},
                 {"billing_country", "LV"},
                 {"billing_region", "R"},
                 {"billing_city", "Riga"},
                 {"billing_address", "Main 1"},
                 {"identify_doc_number", "N"},
                 {"identify_doc_type", "T"},
                 {"identify_doc_issue_date", "2020"},
                 {"identify_doc_issue_by", "By"}}),
         R"({"billing":{"postal":"12345","country":"LV","region":"R","city":"Riga","address":"Main 1"},)"
         R"("identify":{"doc_number":"N","doc_type":"T","doc_issue_date":"2020","doc_issue_by":"By"}})"},
        {"nested members keep the order their names first came",
         customerValues({{"billing_city", "C"}, {"billing_postal", "P"}, {"billing_city", "C2"}}),
         R"({"billing":{"city":"C2","postal":"P"}})"},
        {"a repeated name takes the later value at its first place",
         customerValues({{"email", "a"}, {"phone", "1"}, {"email", "b"}}), R"({"email":"b","phone":"1"})"},
        {"names that only look like billing or identity fields stay on top",
         customerValues({{"billing_street", "S"}, {"Billing_city", "X"}, {"identify_", "Y"}, {"billing_", "Z"}}),
         R"({"billing_street":"S","Billing_city":"X","identify_":"Y","billing_":"Z"})"},
        {"a field named billing gives way to the nested object, in its own place",
         customerValues({{"billing", "flat"}, {"email", "e"}, {"billing_city", "Riga"}}),
         R"({"billing":{"city":"Riga"},"email":"e"})"},
        {"a field named identify keeps its value when no identity field has one",
         customerValues({{"identify", "flat"}, {"identify_doc_type", ""}}), R"({"identify":"flat"})"},
        {"a blank is a value; values are strings as typed", customerValues({{"note", " "}, {"age", "042"}}),
         R"({"note":" ","age":"042"})"},
        {"all empty", customerValues({{"email", ""}, {"billing_city", ""}}), "{}"},
        {"no values", {}, "{}"},
        {"a missing entry carries nothing", CustomerValues{nullptr, CustomerFieldValue::fromNameWithValue("a", "1")},
         R"({"a":"1"})"},
    };
    // Names are moved by exact match, not by prefix. A prefix test alone would turn billing_ into
    // an empty key inside billing and would also pull in billing_street; Billing_city stays on top
    // because of its capital letter.
    const MapFromCustomerFieldsMapper mapper;
    for (const auto& row : rows) EXPECT_EQ(written(mapper.transform(row.input)), row.object) << row.what;
}

}  // namespace
}  // namespace tazu::core
