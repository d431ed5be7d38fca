#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/data/source/network/entities/init/ApiPaymentMethod.h"
#include "TazuCore/data/source/network/entities/init/ApiSavedAccount.h"
#include "TazuCore/data/source/network/entities/payment/ApiPayment.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The "/init" answer. "sid" is marked required but may be null: an answer without it reads, and
// the init repository refuses it. The map keys are camel case on the wire. An empty array for a
// map fails the read; the network client turns the exact texts "translations":[] and
// "cardTypes":[] into empty objects before reading.
struct ApiInitResponse : ApiBaseResponse {
    using TextMap = OrderedMap<std::string, std::string>;

    std::optional<std::string> sid;
    // Only the keys (brand codes) are used.
    std::optional<TextMap> cardTypes;
    // Keyed by the provider's method id; only the values are used, in the object's order.
    std::optional<OrderedMap<std::string, ApiPaymentMethod>> paymentMethods;
    // A value whose first character is "{" holds a link message as JSON text.
    std::optional<TextMap> translations;
    std::optional<std::vector<ApiSavedAccount>> savedAccounts;
    // Present when the payment already exists.
    std::optional<ApiPayment> payment;
    std::optional<TextMap> secureLogos;

    ApiInitResponse() = default;
    ApiInitResponse(std::optional<std::string> sid, std::optional<TextMap> cardTypes,
                    std::optional<OrderedMap<std::string, ApiPaymentMethod>> paymentMethods,
                    std::optional<TextMap> translations, std::optional<std::vector<ApiSavedAccount>> savedAccounts,
                    std::optional<ApiPayment> payment, std::optional<TextMap> secureLogos)
        : sid(std::move(sid)),
          cardTypes(std::move(cardTypes)),
          paymentMethods(std::move(paymentMethods)),
          translations(std::move(translations)),
          savedAccounts(std::move(savedAccounts)),
          payment(std::move(payment)),
          secureLogos(std::move(secureLogos)) {}

    static constexpr auto jsonSpec() {
        using R = ApiInitResponse;
        return json::record<R, ApiBaseResponse>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiInitResponse",
            json::key<&R::sid>("sid").required().secret(), json::key<&R::cardTypes>("cardTypes"),
            json::key<&R::paymentMethods>("paymentMethods"), json::key<&R::translations>("translations"),
            json::key<&R::savedAccounts>("savedAccounts"), json::key<&R::payment>("payment"),
            json::key<&R::secureLogos>("secureLogos"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitResponse)
};

}  // namespace tazu::core
