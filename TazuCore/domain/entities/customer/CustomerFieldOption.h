#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

// One choice that the server lists for a customer field.
class CustomerFieldOption {
public:
    CustomerFieldOption(std::optional<std::string> name, std::optional<std::string> value);

    static std::shared_ptr<const CustomerFieldOption> fromNameWithValue(std::string name, std::string value) {
        return std::make_shared<const CustomerFieldOption>(std::move(name), std::move(value));
    }

    const std::optional<std::string> name;
    const std::optional<std::string> value;
};

}  // namespace tazu::core
