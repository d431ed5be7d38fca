#pragma once

#include <memory>

#include "TazuCore/data/source/network/entities/init/ApiInitResponse.h"
#include "TazuCore/domain/entities/init/InitResponse.h"
#include "TazuCore/mappers/init/InitPaymentSavedAccountsMapper.h"
#include "TazuCore/mappers/init/InitResponseTranslationsMapper.h"
#include "TazuCore/mappers/payment/PaymentMapper.h"

namespace tazu::core {

// Turns the "/init" answer into the InitResponse the session keeps: it picks the methods the
// customer is offered, reads link messages out of the server texts, and converts the saved
// cards and an existing payment.
class InitResponseMapper {
public:
    InitResponseMapper(std::shared_ptr<const PaymentMapper> paymentMapper,
                       std::shared_ptr<const InitResponseTranslationsMapper> translationsMapper,
                       std::shared_ptr<const InitPaymentSavedAccountsMapper> savedAccountsMapper);

    // Never fails; the answer's "status" and "errors" are not read. A method is offered when
    // the core pays with its kind itself (card, Apple Pay, Google Pay) or it has a payment page,
    // and it is not Google Pay, which this platform cannot show.
    InitResponse transform(const ApiInitResponse& response) const;

private:
    std::shared_ptr<const PaymentMapper> paymentMapper_;
    std::shared_ptr<const InitResponseTranslationsMapper> translationsMapper_;
    std::shared_ptr<const InitPaymentSavedAccountsMapper> savedAccountsMapper_;
};

}  // namespace tazu::core
