#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tazu::core {

// Reads and writes whole JSON bodies for the plug-ins that rewrite them. The session supplies
// its own JSON configuration through this interface; `OrderedJsonBodySerializer` serves until
// then and in tests.
class JsonBodySerializer {
public:
    struct ObjectRead {
        std::optional<nlohmann::ordered_json> object;  // none when the text is not one JSON object
        std::string error;
    };

    virtual ~JsonBodySerializer() = default;
    virtual ObjectRead readObject(std::string_view text) const = 0;
    virtual std::string write(const nlohmann::ordered_json& value) const = 0;
};

// Strict JSON, keys in the order read, written compactly.
class OrderedJsonBodySerializer final : public JsonBodySerializer {
public:
    ObjectRead readObject(std::string_view text) const override;
    std::string write(const nlohmann::ordered_json& value) const override;
};

}  // namespace tazu::core
