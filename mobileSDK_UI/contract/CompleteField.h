#pragma once

#include <optional>
#include <string>

namespace mobileSDK_UI {

// One label-value row of a finished payment.
class CompleteField {
public:
    virtual ~CompleteField() = default;

    virtual std::optional<std::string> defaultLabel() const = 0;
    virtual std::optional<std::string> name() const = 0;
    virtual std::optional<std::string> value() const = 0;
};

}  // namespace mobileSDK_UI
