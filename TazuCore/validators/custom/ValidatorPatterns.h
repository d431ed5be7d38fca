#pragma once

#include <string>
#include <string_view>

namespace tazu::core::patterns {

inline constexpr std::string_view kPostCode = R"re(^[A-Za-z0-9 ]+$)re";
// Day-month-year with hyphens, years 1900 to 2099; no calendar check.
inline constexpr std::string_view kDate =
    R"re(^\s*((3[01]|[12][0-9]|0[1-9]))\-(1[012]|0[1-9])\-((?:19|20)\d{2})\s*$)re";
// Month 01 to 12, an optional slash, a two-digit year.
inline constexpr std::string_view kExpiry = R"re(^(0[1-9]|1[0-2])\/?([0-9]{2})$)re";
inline constexpr std::string_view kAccountNumber = R"re(^\d{0,11}$)re";
inline constexpr std::string_view kAge = R"re(^\d{1,3}$)re";
inline constexpr std::string_view kTwelveDigits = R"re(^[0-9]{12}$)re";
inline constexpr std::string_view kPhone = R"re(^[0-9]{4,24}$)re";
inline constexpr std::string_view kYear = R"re(^\d{4}$)re";
inline constexpr std::string_view kEmail =
    R"re(^[a-zA-Z0-9!#$%&'*+\\=?^_`{|}~-]+(?:\.[a-zA-Z0-9!#$%&'*+\\=?^_`{|}~-]+)*@)re"
    R"re((?:[a-zA-Z0-9](?:[a-zA-Z0-9-]*[a-zA-Z0-9])?\.)+[a-zA-Z0-9](?:[a-zA-Z0-9-]*[a-zA-Z0-9])?$)re";

// One or two runs of letters (ASCII and the Latin letters with diacritics that card embossers
// print), hyphens, full stops, apostrophes and white space, each run optionally followed by one
// space. UTF-8 text.
const std::string& cardHolder();

}  // namespace tazu::core::patterns
