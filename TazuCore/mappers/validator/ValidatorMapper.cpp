/*
 * Looks a validator name up in a fixed table and builds the matching validator on the spot. Each
 * row pairs a name with a plain function pointer, stamped out by one of two templates: one for
 * validators built without arguments, one for length limits. The lookup scans from the top and
 * calls the first match; nothing is cached, so two lookups of one name give two separate objects.
 */
#include "TazuCore/mappers/validator/ValidatorMapper.h"

#include <array>

#include "TazuCore/validators/base/LengthValidator.h"
#include "TazuCore/validators/custom/AboveZeroValidator.h"
#include "TazuCore/validators/custom/AvsPostCodeValidator.h"
#include "TazuCore/validators/custom/AvsStreetAddressValidator.h"
#include "TazuCore/validators/custom/DateValidator.h"
#include "TazuCore/validators/custom/EmailValidator.h"
#include "TazuCore/validators/custom/FxcmAccountNumberValidator.h"
#include "TazuCore/validators/custom/MinAgeValidator.h"
#include "TazuCore/validators/custom/MonthValidator.h"
#include "TazuCore/validators/custom/PanValidator.h"
#include "TazuCore/validators/custom/PhoneNumberValidator.h"
#include "TazuCore/validators/custom/PostalCodeValidator.h"
#include "TazuCore/validators/custom/YearValidator.h"

namespace tazu::core {
namespace {

using Factory = std::shared_ptr<const Validator> (*)();

template <typename V>
std::shared_ptr<const Validator> make() {
    return std::make_shared<const V>();
}

// The limit is a template argument because a Factory takes none: makeLength<15> and makeLength<30>
// are distinct functions, each with its number built in.
template <std::int32_t N>
std::shared_ptr<const Validator> makeLength() {
    return std::make_shared<const LengthValidator>(N);
}

struct Entry {
    std::string_view name;
    Factory factory;
};

// Keep the size equal to the number of rows: a surplus row does not compile, but a missing one
// leaves an empty name with a null factory, which a lookup of an empty name would match and call.
constexpr std::array<Entry, 18> kTable{{
    {"Email", make<EmailValidator>},
    {"Birthday", make<DateValidator>},
    {"AboveZero", make<AboveZeroValidator>},
    {"String15", makeLength<15>},
    {"String30", makeLength<30>},
    {"String100", makeLength<100>},
    {"String255", makeLength<255>},
    {"String512", makeLength<512>},
    {"Date", make<DateValidator>},
    {"FxcmAccountNumber", make<FxcmAccountNumberValidator>},
    {"MobilePhone", make<PhoneNumberValidator>},
    {"MinAge", make<MinAgeValidator>},
    {"Month", make<MonthValidator>},
    {"PostalCode", make<PostalCodeValidator>},
    {"Year", make<YearValidator>},
    {"pan", make<PanValidator>},
    {"AvsPostCode", make<AvsPostCodeValidator>},
    {"StreetAddress", make<AvsStreetAddressValidator>},
}};

}  // namespace

std::shared_ptr<const Validator> ValidatorMapper::transform(std::string_view name) const {
    for (const Entry& entry : kTable) {
        if (entry.name == name) return entry.factory();
    }
    return nullptr;
}

}  // namespace tazu::core
