#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/customer/account/Account.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of Account: its field names as keys. It travels on no REST call; it is a part
// of the payment's own JSON text. "id" is always written, a text only when present.
struct AccountSerial {
    std::int64_t id = 0;
    std::optional<std::string> number;
    std::optional<std::string> type;
    std::optional<std::string> cardHolder;
    std::optional<std::string> expiryMonth;
    std::optional<std::string> expiryYear;

    static AccountSerial from(const Account& account);
    std::shared_ptr<const Account> toAccount() const;

    static constexpr auto jsonSpec() {
        using R = AccountSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.customer.account.Account",
                               json::key<&R::id>("id"), json::key<&R::number>("number").secret(),
                               json::key<&R::type>("type"), json::key<&R::cardHolder>("cardHolder").secret(),
                               json::key<&R::expiryMonth>("expiryMonth").secret(),
                               json::key<&R::expiryYear>("expiryYear").secret());
    }
};

}  // namespace tazu::core
