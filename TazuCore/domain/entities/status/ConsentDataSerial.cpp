/*
 * Copies consent data field by field into its serial form and back.
 */
#include "TazuCore/domain/entities/status/ConsentDataSerial.h"

namespace tazu::core {

ConsentDataSerial ConsentDataSerial::from(const ConsentData& consentData) {
    // Filled by position, so the order must follow the struct's member declarations.
    return {consentData.name, consentData.message, consentData.list};
}

std::shared_ptr<const ConsentData> ConsentDataSerial::toConsentData() const {
    return std::make_shared<const ConsentData>(name, message, list);
}

}  // namespace tazu::core
