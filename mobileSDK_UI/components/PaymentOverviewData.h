#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QVariantList>

#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/RecurringDetailsData.h"

namespace mobileSDK_UI {

// The background picture of an info card, by its image name.
enum class InfoCardBackground { Lines, Waves };

std::string_view rawValue(InfoCardBackground background);
// Exactly "lines" or "waves"; anything else (another letter case included) is none.
std::optional<InfoCardBackground> infoCardBackgroundFromRaw(std::string_view raw);

// The payment's date for the result screens, "dd.MM.yyyy HH:mm" in the device's time zone; none
// without a date or when the date is not "yyyy-MM-ddTHH:mm:ss" followed by a zone offset
// (+hhmm, +hh:mm or Z).
std::optional<std::string> formatPaymentDate(const Payment& payment);
std::optional<std::string> formatPaymentDate(std::string_view dateText);

// The rows of the recurring terms as the info card draws them: [{label, value}], each title and
// key looked up now, a plain value as it is.
QVariantList recurringRowTexts(const std::vector<RecurringDetailsData>& details);

}  // namespace mobileSDK_UI
