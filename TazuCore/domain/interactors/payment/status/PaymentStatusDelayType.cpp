/*
 * Gives the text name of a polling delay type, with AFTER for a value outside the enumerators.
 */
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelayType.h"

namespace tazu::core {

std::string_view name(PaymentStatusDelayType type) {
    switch (type) {
        case PaymentStatusDelayType::Before: return "BEFORE";
        case PaymentStatusDelayType::After: return "AFTER";
    }
    return "AFTER";
}

}  // namespace tazu::core
