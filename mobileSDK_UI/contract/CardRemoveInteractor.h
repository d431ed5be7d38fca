#pragma once

#include <memory>

#include "Platform/streams/Publisher.h"
#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/SavedAccount.h"

namespace mobileSDK_UI {

// Deletes a saved card at the provider.
class CardRemoveInteractor {
public:
    virtual ~CardRemoveInteractor() = default;

    // One value (true when the provider reports success) or a failure; fails at once with code
    // Unknown when the payment engine is gone.
    virtual platform::Publisher<bool, CoreError> remove(std::shared_ptr<const SavedAccount> card) = 0;
};

}  // namespace mobileSDK_UI
