#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

// One labelled value of a finished payment, listed on the success screen.
class CompleteField {
public:
    explicit CompleteField(std::optional<std::string> name = std::nullopt,
                           std::optional<std::string> defaultLabel = std::nullopt,
                           std::optional<std::string> value = std::nullopt);

    // A field with all three values absent.
    static std::shared_ptr<CompleteField> default_();

    const std::optional<std::string> name;
    const std::optional<std::string> defaultLabel;
    // The one value that may be changed after construction.
    std::optional<std::string> value;
};

}  // namespace tazu::core
