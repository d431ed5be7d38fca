#pragma once

#include <memory>

#include "mobileSDK_UI/contract/CardExpiryFabric.h"
#include "mobileSDK_UI/contract/CardRemoveInteractor.h"
#include "mobileSDK_UI/contract/PayInteractor.h"
#include "mobileSDK_UI/contract/PayRequestFactory.h"
#include "mobileSDK_UI/contract/StringResourceManager.h"
#include "mobileSDK_UI/contract/ValidationService.h"

namespace mobileSDK_UI {

class ServiceLocator;

// The contract services one payment flow registers before the UI is built, in registration
// order. A card-type recognizer is not among them: each payment method carries its own.
struct ContractServices {
    std::shared_ptr<ValidationService> validationService;
    std::shared_ptr<CardExpiryFabric> cardExpiryFabric;
    std::shared_ptr<PayInteractor> payInteractor;
    std::shared_ptr<PayRequestFactory> payRequestFactory;
    std::shared_ptr<StringResourceManager> stringResourceManager;
    std::shared_ptr<CardRemoveInteractor> cardRemoveInteractor;
};

// Adds each service under its contract interface, in the order above, replacing the previous
// flow's. A null member is registered as null, so a later lookup finds nothing under it.
void registerContractServices(ServiceLocator& locator, const ContractServices& services);

}  // namespace mobileSDK_UI
