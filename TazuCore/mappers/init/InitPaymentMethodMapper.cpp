/*
 * Assembles a PaymentMethod from its wire form: the method's own card entries become a
 * CardTypesManager, its customer fields go through a CustomerFieldsMapper that shares the server
 * texts, and its code decides the type. The brand codes given at construction are passed on
 * separately from the method's own cards.
 */
#include "TazuCore/mappers/init/InitPaymentMethodMapper.h"

#include <optional>
#include <utility>

#include "TazuCore/manager/CardTypesManager.h"
#include "TazuCore/mappers/customer/CustomerFieldsMapper.h"

namespace tazu::core {

InitPaymentMethodMapper::InitPaymentMethodMapper(std::shared_ptr<const TranslationMap> translations,
                                                 std::vector<std::string> cardTypes)
    : translations_(std::move(translations)), cardTypes_(std::move(cardTypes)) {}

std::shared_ptr<const PaymentMethod> InitPaymentMethodMapper::transform(const ApiPaymentMethod& m) const {
    const CustomerFieldsMapper customerFieldsMapper(translations_);

    CardTypesManager::CardTypes cards;
    if (m.cardTypes) {
        cards.reserve(m.cardTypes->size());
        for (const auto& t : *m.cardTypes) {
            cards.push_back(std::make_shared<const PaymentMethodCard>(t.code, t.regExp, t.minLength, t.maxLength));
        }
    }
    PaymentMethod::CustomerFields customerFields;
    if (m.customerField) {
        customerFields.reserve(m.customerField->size());
        for (const auto& field : *m.customerField) customerFields.push_back(customerFieldsMapper.transform(field));
    }
    std::string code = m.code.value_or("");
    // The type is read in its own statement because `code` is moved from in the call below, where
    // the order in which arguments are evaluated is not fixed.
    const PaymentMethodType type = PaymentMethodTypeCompanion::from(code);
    // A method without card entries gets a null CardTypesManager, not an empty one. `cardTypes_`
    // is passed without a move, since the same mapper goes on to serve the answer's other methods.
    return std::make_shared<const PaymentMethod>(
        m.walletModeAsk == 1, WalletSaveModeCompanion::from(m.walletSaveMode), std::move(code), m.name,
        m.translations.value_or(PaymentMethod::Translations{}), m.vatInfo.value_or(false), m.paymentUrl,
        m.icons ? m.icons->default_ : std::nullopt, std::move(customerFields),
        cards.empty() ? nullptr : std::make_shared<const CardTypesManager>(std::move(cards)), cardTypes_, type);
}

}  // namespace tazu::core
