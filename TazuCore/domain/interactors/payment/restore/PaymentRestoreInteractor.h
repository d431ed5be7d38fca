#pragma once

#include "TazuCore/domain/interactors/base/BaseInteractor.h"
#include "TazuCore/domain/interactors/payment/restore/RestorePaymentRequest.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelegate.h"

namespace tazu::core {

// Follows the payment that "/init" returned to its outcome; the pay use case hands it a
// PaymentRestoreRequest's work. Not handed to the host.
class PaymentRestoreInteractor : public BaseInteractor<RestorePaymentRequest, PaymentStatusDelegate> {
public:
    using BaseInteractor::BaseInteractor;
};

}  // namespace tazu::core
