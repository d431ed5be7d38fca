#pragma once

#include <string>

#include "TazuCore/base/ErrorCode.h"

namespace tazu::core {

// What the card-removal use case reports to the host, on the main thread.
class CardRemoveDelegate {
public:
    virtual ~CardRemoveDelegate() = default;

    // Before the delete call goes out.
    virtual void onStartingRemove() = 0;
    // The provider answered; true when it deleted the card.
    virtual void onSuccess(bool result) = 0;
    virtual void onError(ErrorCode code, const std::string& message) = 0;
};

}  // namespace tazu::core
