/*
 * Maps each input kind of a customer field to its lowercase string through one constant table.
 */
#include "mobileSDK_UI/fields/FieldServerType.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// The size 10 matches the number of rows, one for each enumerator; a new enumerator needs its own
// row and a larger size.
constexpr EnumTable<FieldServerType, std::string_view, 10> kFieldServerTypeNames{{{
    {FieldServerType::Tel, "tel"},
    {FieldServerType::Password, "password"},
    {FieldServerType::File, "file"},
    {FieldServerType::Textarea, "textarea"},
    {FieldServerType::Number, "number"},
    {FieldServerType::Search, "search"},
    {FieldServerType::Url, "url"},
    {FieldServerType::Email, "email"},
    {FieldServerType::Date, "date"},
    {FieldServerType::Text, "text"},
}}};

}  // namespace

std::string_view name(FieldServerType type) { return kFieldServerTypeNames.rawValue(type); }

}  // namespace mobileSDK_UI
