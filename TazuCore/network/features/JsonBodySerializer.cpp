#include "TazuCore/network/features/JsonBodySerializer.h"

#include <nlohmann/json.hpp>

namespace tazu::core {

JsonBodySerializer::ObjectRead OrderedJsonBodySerializer::readObject(std::string_view text) const {
    auto value = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return {std::nullopt, "Malformed JSON"};
    if (!value.is_object()) return {std::nullopt, std::string("Expected a JSON object, found ") + value.type_name()};
    return {std::move(value), {}};
}

std::string OrderedJsonBodySerializer::write(const nlohmann::ordered_json& value) const {
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole body.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tazu::core
