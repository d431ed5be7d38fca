#pragma once

#include "TazuCore/base/Request.h"

namespace tazu::core {

// Starts the restore use case on the payment that "/init" stored; it carries nothing.
class RestorePaymentRequest final : public Request {
public:
    // Always true.
    bool validate() const override { return true; }
};

}  // namespace tazu::core
