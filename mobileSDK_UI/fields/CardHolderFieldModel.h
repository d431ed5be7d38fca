#pragma once

#include <QString>

#include "mobileSDK_UI/fields/FieldCheck.h"
#include "mobileSDK_UI/fields/TextEditPolicy.h"

namespace mobileSDK_UI {

// The card holder's logic: letters of any script and " .-'", no limit, checked by the core's
// card-holder rule, resolved afresh at each check. Never logs the name.
class CardHolderFieldModel {
public:
    CardHolderFieldModel();

    const TextEditPolicy& editPolicy() const { return editPolicy_; }
    const FieldCheck& check() const { return check_; }

    void validateCardHolder(const QString& cardHolder, bool initialCheck);

private:
    TextEditPolicy editPolicy_;
    FieldCheck check_;
};

}  // namespace mobileSDK_UI
