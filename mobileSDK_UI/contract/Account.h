#pragma once

#include <optional>
#include <string>

namespace mobileSDK_UI {

// The card that paid, as the provider reports it.
class Account {
public:
    virtual ~Account() = default;

    // The card number as the provider sends it (masked by the provider).
    virtual std::optional<std::string> number() const = 0;
    // Card brand text.
    virtual std::optional<std::string> type() const = 0;
};

}  // namespace mobileSDK_UI
