#include "mobileSDK_UI/services/ApplePayService.h"

#include "mobileSDK_UI/services/WalletApplePayService.h"

#include <utility>

namespace mobileSDK_UI {
namespace {

std::shared_ptr<ApplePayService>& installed() {
    static std::shared_ptr<ApplePayService> service;
    return service;
}

}  // namespace

std::shared_ptr<ApplePayService> sharedApplePayService() {
    auto& service = installed();
    // Without a wallet of the host's, the platform's: on Linux none, which cannot make payments.
    if (!service) service = std::make_shared<WalletApplePayService>(platform::noWallet());
    return service;
}

void installApplePayService(std::shared_ptr<ApplePayService> service) { installed() = std::move(service); }

}  // namespace mobileSDK_UI
