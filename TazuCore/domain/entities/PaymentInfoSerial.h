#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfoSerial.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of PaymentInfo: the fourteen property names as keys, then the eleven signature
// key names ("PROJECT_ID" … "HIDE_SAVE_WALLETS_CODE"). "projectId", "paymentId",
// "paymentAmount" and "paymentCurrency" must come and are always written; every other key reads
// as its default when absent (null, false, or the fixed signature key text), and a writer that
// leaves defaults out writes it only when it differs from that default. No flow of the core
// uses this form; it is offered to the host.
//
//   std::string text = json.encodeToString(PaymentInfoSerial::from(info));
//   auto read = json.decodeFromString<PaymentInfoSerial>(text);   // then read->toPaymentInfo()
//
// The signature key texts are the base's members; the serial form's own members of the same
// names are the payment's values.
struct PaymentInfoSerial : PaymentInfoSignatureKeys {
    using Keys = PaymentInfoSignatureKeys;

    std::int32_t projectId = 0;
    std::string paymentId;
    std::int64_t paymentAmount = 0;
    std::string paymentCurrency;
    std::optional<std::string> paymentDescription;
    std::optional<std::string> customerId;
    std::optional<std::string> regionCode;
    std::optional<std::string> token;
    std::optional<std::string> languageCode;
    std::optional<std::string> receiptData;
    std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo;
    bool hideSavedWallets = false;
    std::optional<std::string> forcePaymentMethod;
    std::optional<std::string> signature;

    static PaymentInfoSerial from(const PaymentInfo& info);
    std::shared_ptr<PaymentInfo> toPaymentInfo() const;

    static constexpr auto jsonSpec() {
        using R = PaymentInfoSerial;
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.PaymentInfo", json::key<&R::projectId>("projectId").required(),
            json::key<&R::paymentId>("paymentId").required(),
            json::key<&R::paymentAmount>("paymentAmount").required(),
            json::key<&R::paymentCurrency>("paymentCurrency").required(),
            json::key<&R::paymentDescription>("paymentDescription"), json::key<&R::customerId>("customerId"),
            json::key<&R::regionCode>("regionCode"), json::key<&R::token>("token").secret(),
            json::key<&R::languageCode>("languageCode"), json::key<&R::receiptData>("receiptData"),
            json::key<&R::threeDSecureInfo>("threeDSecureInfo").codec<json::SharedRecord<ThreeDSecureInfoSerial>>(),
            json::key<&R::hideSavedWallets>("hideSavedWallets"),
            json::key<&R::forcePaymentMethod>("forcePaymentMethod"), json::key<&R::signature>("signature").secret(),
            json::key<&Keys::projectId>("PROJECT_ID"), json::key<&Keys::paymentId>("PAYMENT_ID"),
            json::key<&Keys::paymentAmount>("PAYMENT_AMOUNT"),
            json::key<&Keys::paymentDescription>("PAYMENT_DESCRIPTION"),
            json::key<&Keys::paymentCurrency>("PAYMENT_CURRENCY"), json::key<&Keys::customerId>("CUSTOMER_ID"),
            json::key<&Keys::regionCode>("REGION_CODE"), json::key<&Keys::tokenCode>("TOKEN_CODE"),
            json::key<&Keys::languageCode>("LANGUAGE_CODE"),
            json::key<&Keys::forcePaymentMethodCode>("FORCE_PAYMENT_METHOD_CODE"),
            json::key<&Keys::hideSaveWalletsCode>("HIDE_SAVE_WALLETS_CODE"));
    }
};

}  // namespace tazu::core
