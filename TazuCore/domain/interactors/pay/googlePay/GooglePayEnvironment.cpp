/*
 * Maps each Google Pay environment to its upper-case name.
 */
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayEnvironment.h"

namespace tazu::core {

std::string_view name(GooglePayEnvironment environment) {
    switch (environment) {
        case GooglePayEnvironment::Test: return "TEST";
        case GooglePayEnvironment::Prod: return "PROD";
    }
    // Reached only by a value that matches no enumerator.
    return "TEST";
}

}  // namespace tazu::core
