#pragma once

#include <nlohmann/json.hpp>

#include "TazuCore/utils/json/JsonReader.h"
#include "TazuCore/utils/json/JsonWriter.h"

namespace tazu::core::json {

// Reads the value that the reader's current token starts into `out`, under the same lenient
// rules as records: a bare word becomes a string, NaN and the infinities become doubles,
// integers stay exact within 64 bits (signed, or unsigned above INT64_MAX), larger integers and
// fractions become doubles, and a number too large for a double is an error. A repeated key
// keeps its first position and takes the last value. Objects keep their keys in input order.
// Works without recursion; on failure `out` holds a partial value and the reader the error.
bool readElement(JsonReader& reader, nlohmann::ordered_json& out);

// Writes any value compactly, without recursion; non-finite doubles as NaN/Infinity/-Infinity.
void writeElement(JsonWriter& writer, const nlohmann::ordered_json& value);

}  // namespace tazu::core::json
