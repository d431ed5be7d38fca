/*
 * Reads and writes whole JSON objects by handing them to one shared Json instance.
 */
#include "TazuCore/network/features/JsonBodySerializer.h"

#include <cassert>

namespace tazu::core {

JsonBodySerializer::JsonBodySerializer(std::shared_ptr<const Json> json) : json_(std::move(json)) {
    // Checked only while asserts are compiled in; readObject and writeObject use json_ without a
    // test.
    assert(json_ && "a serializer needs the session's JSON configuration");
}

JsonResult<JsonObjectMap> JsonBodySerializer::readObject(std::string_view text) const {
    return json_->decodeToObjectMap(text);
}

std::string JsonBodySerializer::writeObject(const JsonObjectMap& object) const { return json_->encodeObjectMap(object); }

}  // namespace tazu::core
