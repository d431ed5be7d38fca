/*
 * Stands in for a wallet where there is none, calling each completion callback before the call
 * itself returns.
 */
#include "Platform/wallet/WalletProvider.h"

namespace platform {
namespace {

class NoWallet final : public WalletProvider {
public:
    bool canMakePayments(const std::vector<std::string>&) const override { return false; }
    void present(const WalletPaymentRequest&, WalletSheetDelegate&, std::function<void(bool)> presented) override {
        // The delegate is left untouched, so a caller learns the outcome from this false alone.
        if (presented) presented(false);
    }
    void dismiss(std::function<void()> dismissed) override {
        if (dismissed) dismissed();
    }
};

}  // namespace

WalletProvider& noWallet() {
    static NoWallet wallet;
    return wallet;
}

}  // namespace platform
