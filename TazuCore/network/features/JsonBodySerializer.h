#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// Reads and writes whole JSON bodies for the plug-ins that rewrite them, with the session's JSON
// configuration: the same reader and writer the data sources encode with, so a rewritten body
// follows the same rules as the one the data source wrote.
class JsonBodySerializer {
public:
    explicit JsonBodySerializer(std::shared_ptr<const Json> json);

    // The members of one JSON object in their order; an error for any other text.
    JsonResult<JsonObjectMap> readObject(std::string_view text) const;
    std::string writeObject(const JsonObjectMap& object) const;

    const std::shared_ptr<const Json>& json() const { return json_; }

private:
    std::shared_ptr<const Json> json_;
};

}  // namespace tazu::core
