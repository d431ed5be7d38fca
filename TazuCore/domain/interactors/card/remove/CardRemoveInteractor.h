#pragma once

#include "TazuCore/domain/interactors/base/BaseInteractor.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveDelegate.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveRequest.h"

namespace tazu::core {

// Deletes a saved card at the provider and drops it from the session's saved accounts.
class CardRemoveInteractor : public BaseInteractor<CardRemoveRequest, CardRemoveDelegate> {
public:
    using BaseInteractor::BaseInteractor;
};

}  // namespace tazu::core
