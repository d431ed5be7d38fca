/*
 * Maps each page type to its fixed entry name.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePageType.h"

namespace tazu::core {

std::string_view name(ThreeDSecurePageType type) {
    switch (type) {
        case ThreeDSecurePageType::ThreeDs1: return "THREE_DS_1";
        case ThreeDSecurePageType::ThreeDs2Frictionless: return "THREE_DS_2_FRICTIONLESS";
        case ThreeDSecurePageType::ThreeDs2Challenge: return "THREE_DS_2_CHALLENGE";
    }
    // Reached only for a value outside the three enumerators, which gets an empty name.
    return {};
}

}  // namespace tazu::core
