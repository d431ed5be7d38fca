#pragma once

#include "TazuCore/domain/interactors/base/BaseInteractor.h"
#include "TazuCore/domain/interactors/init/InitDelegate.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"

namespace tazu::core {

// Opens the payment session with the provider and fills the session store; the session holds
// one per session and hands it to the host.
class InitInteractor : public BaseInteractor<InitRequest, InitDelegate> {
public:
    using BaseInteractor::BaseInteractor;
};

}  // namespace tazu::core
