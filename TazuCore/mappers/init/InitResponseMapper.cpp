/*
 * Converts the init answer part by part, in an order set by one dependency: the server texts and
 * brand codes must be ready before the payment methods, whose mapper takes both. Methods are
 * filtered by `isOffered` before they are converted. Saved accounts, texts and the payment go
 * through the mappers given at construction, which must not be null because they are used without
 * a check.
 */
#include "TazuCore/mappers/init/InitResponseMapper.h"

#include <string>
#include <utility>
#include <vector>

#include "TazuCore/mappers/init/InitPaymentMethodMapper.h"

namespace tazu::core {
namespace {

// Card and Apple Pay pass without a payment page, while other kinds need a non-empty page address.
// The last test refuses Google Pay even when it has a page.
bool isOffered(const ApiPaymentMethod& method) {
    const PaymentMethodType type = PaymentMethodTypeCompanion::from(method.code);
    const bool paidByTheCore = type == PaymentMethodType::Card || type == PaymentMethodType::ApplePay ||
                               type == PaymentMethodType::GooglePay;
    const bool hasPaymentPage = method.paymentUrl && !method.paymentUrl->empty();
    // This build runs on iOS, where a Google Pay method cannot be shown.
    return (paidByTheCore || hasPaymentPage) && type != PaymentMethodType::GooglePay;
}

}  // namespace

InitResponseMapper::InitResponseMapper(std::shared_ptr<const PaymentMapper> paymentMapper,
                                       std::shared_ptr<const InitResponseTranslationsMapper> translationsMapper,
                                       std::shared_ptr<const InitPaymentSavedAccountsMapper> savedAccountsMapper)
    : paymentMapper_(std::move(paymentMapper)),
      translationsMapper_(std::move(translationsMapper)),
      savedAccountsMapper_(std::move(savedAccountsMapper)) {}

InitResponse InitResponseMapper::transform(const ApiInitResponse& response) const {
    InitResponse::SavedAccounts savedAccounts;
    if (response.savedAccounts) {
        savedAccounts.reserve(response.savedAccounts->size());
        for (const auto& account : *response.savedAccounts) savedAccounts.push_back(savedAccountsMapper_->transform(account));
    }

    // Stays null when the answer has no translations, but becomes an empty map when it has an
    // empty set of them.
    std::shared_ptr<const TranslationMap> translations;
    if (response.translations) {
        auto map = std::make_shared<TranslationMap>();
        map->reserve(response.translations->size());
        for (const auto& [key, value] : *response.translations) map->put(key, translationsMapper_->transform(value));
        // From here on the map is held through a pointer to const, so the methods' mapper and the
        // response can share it without either changing it.
        translations = std::move(map);
    }

    std::vector<std::string> cardTypes;
    if (response.cardTypes) {
        cardTypes.reserve(response.cardTypes->size());
        // Just the codes are taken, in the answer's order; the values stored under them are not
        // read.
        for (const auto& entry : *response.cardTypes) cardTypes.push_back(entry.first);
    }

    InitResponse::PaymentMethods methods;
    if (response.paymentMethods) {
        // `translations` is copied here because the response still needs it below; `cardTypes` has
        // no later use and is moved.
        const InitPaymentMethodMapper methodMapper(translations, std::move(cardTypes));
        for (const auto& entry : *response.paymentMethods) {
            if (isOffered(entry.second)) methods.push_back(methodMapper.transform(entry.second));
        }
    }

    return InitResponse(response.sid, std::move(methods), std::move(translations), std::move(savedAccounts),
                        response.secureLogos.value_or(InitResponse::SecureLogos{}),
                        response.payment ? paymentMapper_->transform(*response.payment) : nullptr);
}

}  // namespace tazu::core
