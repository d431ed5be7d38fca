#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/init/ApiPaymentMethod.h"
#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/entities/init/translation/TranslationValue.h"

namespace tazu::core {

// Turns one payment method of an "/init" answer into a PaymentMethod. Made once per answer:
// it holds that answer's server texts (for the customer fields' error texts) and card brand
// codes (every method of the answer lists the same ones).
class InitPaymentMethodMapper {
public:
    // `translations` may be null (the answer had none).
    InitPaymentMethodMapper(std::shared_ptr<const TranslationMap> translations, std::vector<std::string> cardTypes);

    // Never fails.
    std::shared_ptr<const PaymentMethod> transform(const ApiPaymentMethod& method) const;

private:
    std::shared_ptr<const TranslationMap> translations_;
    std::vector<std::string> cardTypes_;
};

}  // namespace tazu::core
