#pragma once

#include <string_view>

namespace zelvoSDK {

// How many decimal places an amount in this currency has (ISO 4217 minor units): 0 for JPY,
// 3 for BHD, 2 for EUR and for a code the table does not know. Codes are matched exactly.
int currencyMinorUnits(std::string_view currencyCode);

}  // namespace zelvoSDK
