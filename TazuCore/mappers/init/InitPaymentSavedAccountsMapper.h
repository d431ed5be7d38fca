#pragma once

#include <memory>

#include "TazuCore/data/source/network/entities/init/ApiSavedAccount.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"

namespace tazu::core {

// Turns one saved card of the "/init" answer into a SavedAccount.
class InitPaymentSavedAccountsMapper {
public:
    // Never fails. An expiry text that cannot be read leaves that card without an expiry rather
    // than costing the customer the whole answer.
    std::shared_ptr<const SavedAccount> transform(const ApiSavedAccount& account) const;
};

}  // namespace tazu::core
