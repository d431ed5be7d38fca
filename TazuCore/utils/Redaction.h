#pragma once

#include <optional>
#include <string>
#include <string_view>

// Masking of card data, session ids, tokens and signatures before a text reaches a log line.
// Values of these keys are replaced by "***": "pan", "cvv", "month", "year", "expiry",
// "expiry_month", "expiry_year", "card_holder", "card_number", "sid", "session_id", "token",
// "account_token", "signature", "pa_req"/"PaReq", "md"/"MD". Keys match without regard to
// letter case, "_" or "-" (so "cardHolder" and "card-holder" match too).
namespace tazu::core::redaction {

inline constexpr std::string_view kMask = "***";

bool isSecretKey(std::string_view key);

// A body of any kind: JSON at any depth (quoted or bare keys and values, objects and arrays as
// values, JSON escaped inside a string), form fields and key=value pairs in free text. Works
// without a valid parse: a truncated value is masked to the end of the text. A null value is
// left as it is.
std::string maskBody(std::string_view text);

// The query of a URL (after the first "?", up to "#"), or a whole form body when the text has
// no "?". Parameter names are percent-decoded before they are matched.
std::string maskQuery(std::string_view urlOrForm);

// One header: the whole value when the name is secret, else the value with maskBody applied.
std::string maskHeaderValue(std::string_view name, std::string_view value);

// A block of "Name: value" lines (as a transport hands them over); other lines (request and
// status lines) go through maskBody. Line ends are kept.
std::string maskHeaderLines(std::string_view block);

// For text forms of records: "***" for a present value, "null" for an absent one.
std::string maskedOrNull(const std::optional<std::string>& value);

}  // namespace tazu::core::redaction
