/*
 * Puts one flow's services into the locator, each under the contract type that resolve later
 * names; a LazyServiceLocator emits objectWillChange before it replaces each record.
 */
#include "mobileSDK_UI/services/ContractServices.h"

#include "mobileSDK_UI/services/ServiceLocator.h"

namespace mobileSDK_UI {

void registerContractServices(ServiceLocator& locator, const ContractServices& services) {
    locator.add<ValidationService>(services.validationService);
    locator.add<CardExpiryFabric>(services.cardExpiryFabric);
    locator.add<PayInteractor>(services.payInteractor);
    locator.add<PayRequestFactory>(services.payRequestFactory);
    locator.add<StringResourceManager>(services.stringResourceManager);
    locator.add<CardRemoveInteractor>(services.cardRemoveInteractor);
}

}  // namespace mobileSDK_UI
