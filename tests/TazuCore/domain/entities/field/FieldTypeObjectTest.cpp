/*
 * Checks the lookup from a field name to the object that lists it, and the lists behind it.
 * Customer is reached by falling through, since its own list is empty.
 */
#include "TazuCore/domain/entities/field/FieldTypeObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(FieldTypeObject, FromFindsTheObjectListingTheNameElseCustomer) {
    struct Row {
        std::string fieldName;
        FieldTypeObject expected;
    };
    // The first nine rows are listed names. The others are near misses: "billing_region_code"
    // extends a listed name and "billing_" is only the start of one, so prefix matching would fail
    // here, as would ignoring case.
    const std::vector<Row> table{
        {"billing_postal", FieldTypeObject::Billing},
        {"billing_country", FieldTypeObject::Billing},
        {"billing_region", FieldTypeObject::Billing},
        {"billing_city", FieldTypeObject::Billing},
        {"billing_address", FieldTypeObject::Billing},
        {"identify_doc_number", FieldTypeObject::Identify},
        {"identify_doc_type", FieldTypeObject::Identify},
        {"identify_doc_issue_date", FieldTypeObject::Identify},
        {"identify_doc_issue_by", FieldTypeObject::Identify},
        {"billing_region_code", FieldTypeObject::Customer},
        {"BILLING_CITY", FieldTypeObject::Customer},
        {"Identify_doc_type", FieldTypeObject::Customer},
        {"billing_", FieldTypeObject::Customer},
        {"email", FieldTypeObject::Customer},
        {"", FieldTypeObject::Customer},
    };
    for (const Row& row : table) {
        SCOPED_TRACE("[" + row.fieldName + "]");
        EXPECT_EQ(FieldTypeObjectCompanion::from(row.fieldName), row.expected);
    }
}

TEST(FieldTypeObject, CustomerListsNoNamesAndEntriesKeepDeclarationOrder) {
    EXPECT_TRUE(fieldNames(FieldTypeObject::Customer).empty());
    // Five and four are also the numbers of Billing and Identify rows in the table above, so a
    // name added to either list needs a row there too.
    EXPECT_EQ(fieldNames(FieldTypeObject::Billing).size(), 5u);
    EXPECT_EQ(fieldNames(FieldTypeObject::Identify).size(), 4u);
    EXPECT_EQ(kAllFieldTypeObject[0], FieldTypeObject::Customer);
    EXPECT_EQ(name(FieldTypeObject::Identify), "IDENTIFY");
}

}  // namespace
}  // namespace tazu::core
