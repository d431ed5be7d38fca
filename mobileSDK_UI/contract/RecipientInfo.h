/*
 * Read-only view of a payout recipient in which each detail is optional, so an implementation
 * reports a detail it lacks as nothing; PaymentOptions hands it out as a shared pointer to const.
 */
#pragma once

#include <optional>
#include <string>

namespace mobileSDK_UI {

// Payout recipient data, passed unchanged into every request that takes it.
class RecipientInfo {
public:
    virtual ~RecipientInfo() = default;

    virtual std::optional<std::string> walletId() const = 0;
    virtual std::optional<std::string> walletOwner() const = 0;
    virtual std::optional<std::string> pan() const = 0;
    virtual std::optional<std::string> cardHolder() const = 0;
    virtual std::optional<std::string> country() const = 0;
    virtual std::optional<std::string> stateCode() const = 0;
    virtual std::optional<std::string> city() const = 0;
    virtual std::optional<std::string> address() const = 0;
};

}  // namespace mobileSDK_UI
