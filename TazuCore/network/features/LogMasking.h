#pragma once

#include <string>
#include <string_view>

#include "TazuCore/network/transport/HttpMessage.h"
#include "TazuCore/network/transport/Url.h"

namespace tazu::core::logmask {

// The text that stands for a hidden value.
inline constexpr std::string_view kMask = "***";

// Names whose values never reach a log: card data, security code, expiry, holder, session id,
// tokens, signature, 3-D Secure form data, credentials. Compared without case, "_" or "-".
bool isSecretName(std::string_view name);

// JSON, also lenient JSON (unquoted keys) or a fragment: the value of every secret key is
// replaced, whatever its kind (a nested object or list as a whole).
std::string maskJson(std::string_view text);

// "a=1&sid=S" form bodies and query strings.
std::string maskForm(std::string_view text);

// The value attribute of every <input> whose name is secret (3-D Secure pages carry "PaReq"
// and "MD" as hidden inputs).
std::string maskHtmlInputs(std::string_view html);

// A body by its content type; JSON masking also covers texts of unknown type.
std::string maskBody(std::string_view body, std::string_view contentType);

std::string maskUrl(const Url& url);

// The value of one header as it may be logged.
std::string maskHeaderValue(std::string_view name, std::string_view value);

}  // namespace tazu::core::logmask
