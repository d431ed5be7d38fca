#pragma once

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/domain/entities/customer/FieldServerType.h"
#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "mobileSDK_UI/contract/CoreErrorCode.h"
#include "mobileSDK_UI/contract/PaymentMethodType.h"
#include "mobileSDK_UI/fields/FieldServerType.h"

namespace zelvoSDK {

// Core entries to the UI's cases of the same meaning. Each conversion tests the core entries in
// a fixed order and falls back to one case for an entry it does not list.

// Text for an entry not listed.
mobileSDK_UI::FieldServerType mapCoreFieldServerType(tazu::core::FieldServerType type);
// Card, Google Pay and Apple Pay by name; every other entry (the core's own page-paid entry
// included) is Aps.
mobileSDK_UI::PaymentMethodType mapCorePaymentMethodType(tazu::core::PaymentMethodType type);
// The code of the same name; Unknown for an entry not listed.
mobileSDK_UI::CoreErrorCode mapCoreErrorCode(tazu::core::ErrorCode code);

}  // namespace zelvoSDK
