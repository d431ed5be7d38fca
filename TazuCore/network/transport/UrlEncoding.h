#pragma once

#include <string>
#include <string_view>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// Percent-encodes one query-string component: everything but the unreserved characters
// (letters, digits, "-", ".", "_", "~") becomes %XX.
std::string encodeQueryComponent(std::string_view text);

// The form encoding of HTML forms for one name or value: letters, digits and "*-._" stay,
// a blank becomes "+", every other byte becomes %XX.
std::string encodeFormComponent(std::string_view text);

// "name=value&name=value" in the map's order, each part form-encoded.
std::string formUrlEncode(const OrderedMap<std::string, std::string>& fields);

// Undoes percent-encoding; with plusAsSpace a "+" reads as a blank (form bodies, query strings).
// A "%" not followed by two hex digits is kept as it is.
std::string decodeComponent(std::string_view text, bool plusAsSpace);

}  // namespace tazu::core
