#pragma once

#include <optional>
#include <string>
#include <string_view>

// Masking of card data, session ids, tokens, signatures, 3-D Secure form data and credentials
// before a text reaches a log line. This is the one masking implementation of the core: the
// traffic log, the WebSocket log and the text forms of records all use it.
//
// Values of these keys are replaced by "***": card number ("pan", "card_number"), security code
// ("cvv", "cvc", "cvv2", "cvc2", "security_code"), expiry ("month", "year", "expiry",
// "expiry_date", "expiry_month", "expiry_year"), holder ("card_holder", "holder"), session id
// ("sid", "session_id"), tokens ("token", "account_token", "access_token", "refresh_token"),
// "signature", 3-D Secure data ("pa_req"/"PaReq", "pa_res"/"PaRes", "md"/"MD", "creq", "cres"),
// and credentials ("password", "authorization", "proxy_authorization", "cookie", "set_cookie").
// Keys match without regard to letter case, "_" or "-" (so "cardHolder" and "card-holder" match
// too).
namespace tazu::core::redaction {

inline constexpr std::string_view kMask = "***";

bool isSecretKey(std::string_view key);

// A body of any kind: JSON at any depth (quoted or bare keys and values, single or double
// quotes, objects and arrays as values, JSON escaped inside a string), form fields and
// key=value or key: value pairs in free text, also inside string values. Works without a valid
// parse: a truncated value is masked to the end of the text. A null value is left as it is.
std::string maskBody(std::string_view text);

// The query of a URL (after the first "?", up to "#"), or a whole form body when the text has
// no "?". Parameter names are percent-decoded before they are matched; a value of another
// parameter that holds a secret of its own (a return address with "?sid=...") is shown
// percent-decoded, with that secret masked.
std::string maskQuery(std::string_view urlOrForm);

// A form body ("MD=...&TermUrl=...&PaReq=..."): names percent-decoded before matching, then
// whatever maskBody finds in the values.
std::string maskForm(std::string_view form);

// An HTML page: the value attribute of every <input> whose name is secret (3-D Secure pages
// carry "PaReq" and "MD" as hidden inputs), then whatever maskBody finds (scripts).
std::string maskHtml(std::string_view html);

// One header: the whole value when the name is secret, also behind an "X-" prefix ("X-Sid");
// addresses (Location, Content-Location, Referer) with their query masked; any other value
// through maskBody.
std::string maskHeaderValue(std::string_view name, std::string_view value);

// A block of "Name: value" lines (as a transport hands them over); other lines (request and
// status lines) go through maskBody. Line ends are kept.
std::string maskHeaderLines(std::string_view block);

// For text forms of records: "***" for a present value, "null" for an absent one.
std::string maskedOrNull(const std::optional<std::string>& value);

}  // namespace tazu::core::redaction
