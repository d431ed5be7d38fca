#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tazu::core {

// A consent text of a payment, for the host only.
class ConsentData {
public:
    ConsentData(std::optional<std::string> name, std::optional<std::string> message,
                std::optional<std::vector<std::string>> list);

    const std::optional<std::string> name;
    const std::optional<std::string> message;
    const std::optional<std::vector<std::string>> list;
};

}  // namespace tazu::core
