/*
 * Builds the shared list of named validators that the table tests run over. Tests either loop over
 * the whole list to check a rule common to all entries, or look up one entry by its name. The
 * generic classes carry their constructor arguments in the name, so two entries of the same class,
 * such as the two length rules, stay distinct. A validator missing from this list is skipped by
 * the loops without any failure.
 */
#include "AllValidators.h"

#include "TazuCore/validators/base/LengthValidator.h"
#include "TazuCore/validators/base/RegexValidator.h"
#include "TazuCore/validators/base/RegexWithLengthValidator.h"
#include "TazuCore/validators/base/RegexWithMaxMinLengthValidator.h"
#include "TazuCore/validators/custom/AboveZeroValidator.h"
#include "TazuCore/validators/custom/AvsPostCodeValidator.h"
#include "TazuCore/validators/custom/AvsStreetAddressValidator.h"
#include "TazuCore/validators/custom/CardHolderNameValidator.h"
#include "TazuCore/validators/custom/DateValidator.h"
#include "TazuCore/validators/custom/EmailValidator.h"
#include "TazuCore/validators/custom/ExpiryValidator.h"
#include "TazuCore/validators/custom/FxcmAccountNumberValidator.h"
#include "TazuCore/validators/custom/MinAgeValidator.h"
#include "TazuCore/validators/custom/MonthValidator.h"
#include "TazuCore/validators/custom/NetellerAccountNumberValidator.h"
#include "TazuCore/validators/custom/PanValidator.h"
#include "TazuCore/validators/custom/PhoneNumberValidator.h"
#include "TazuCore/validators/custom/PostalCodeValidator.h"
#include "TazuCore/validators/custom/YearValidator.h"

namespace tazu::core::testing {

// The names act as keys: other tests compare them literally, for example "Regex(.*)" and
// "Length(0)", so renaming an entry or changing its arguments means updating those tests too.
// Names must also stay unique, since a lookup map built from the list keeps only the last entry of
// a given name. Each call makes new validator objects, so callers share none between calls.
std::vector<NamedValidator> allValidators() {
    return {
        {"Length(0)", std::make_shared<LengthValidator>(0)},
        {"Length(15)", std::make_shared<LengthValidator>(15)},
        {"Regex(.*)", std::make_shared<RegexValidator>(".*")},
        {"RegexWithLength(.*, 5)", std::make_shared<RegexWithLengthValidator>(".*", 5)},
        {"RegexWithMaxMinLength(.*, 0, 5)", std::make_shared<RegexWithMaxMinLengthValidator>(".*", 0, 5)},
        {"AboveZero", std::make_shared<AboveZeroValidator>()},
        {"AvsPostCode", std::make_shared<AvsPostCodeValidator>()},
        {"AvsStreetAddress", std::make_shared<AvsStreetAddressValidator>()},
        {"CardHolderName", std::make_shared<CardHolderNameValidator>()},
        {"Date", std::make_shared<DateValidator>()},
        {"Email", std::make_shared<EmailValidator>()},
        {"Expiry", std::make_shared<ExpiryValidator>()},
        {"FxcmAccountNumber", std::make_shared<FxcmAccountNumberValidator>()},
        {"MinAge", std::make_shared<MinAgeValidator>()},
        {"Month", std::make_shared<MonthValidator>()},
        {"NetellerAccountNumber", std::make_shared<NetellerAccountNumberValidator>()},
        {"Pan", std::make_shared<PanValidator>()},
        {"PhoneNumber", std::make_shared<PhoneNumberValidator>()},
        {"PostalCode", std::make_shared<PostalCodeValidator>()},
        {"Year", std::make_shared<YearValidator>()},
    };
}

}  // namespace tazu::core::testing
