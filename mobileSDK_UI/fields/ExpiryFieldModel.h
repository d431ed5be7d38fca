#pragma once

#include <QString>

#include "mobileSDK_UI/contract/CardExpiryFabric.h"
#include "mobileSDK_UI/fields/FieldCheck.h"
#include "mobileSDK_UI/fields/TextEditPolicy.h"
#include "mobileSDK_UI/services/Injected.h"

namespace mobileSDK_UI {

// The expiry's logic: at most four digits, shown behind "##/##" and stored without the slash. A text is
// valid only as a two-digit month 01-12 and a two-digit year that the expiry factory accepts as
// well; nothing here throws while the person types.
class ExpiryFieldModel {
public:
    ExpiryFieldModel(bool disabled, Injected<CardExpiryFabric> expiryFabric, std::string errorMessage = {});

    bool disabled() const { return disabled_; }
    const TextEditPolicy& editPolicy() const { return editPolicy_; }
    const FieldCheck& check() const { return check_; }

    // `expiry` is the stored digits, or a saved card's expiry with its "/".
    void validateExpiry(const QString& expiry, bool initialCheck);

private:
    bool disabled_;
    Injected<CardExpiryFabric> expiryFabric_;
    TextEditPolicy editPolicy_;
    FieldCheck check_;
};

}  // namespace mobileSDK_UI
