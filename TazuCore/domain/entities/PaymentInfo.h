#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/base/Export.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"

namespace tazu::core {

// The keys under which the signed parameter text names each parameter. They are fixed texts
// for every record built in code; only a record read from its serial form may carry others
// (serial keys "PROJECT_ID", "PAYMENT_ID", "PAYMENT_AMOUNT", "PAYMENT_DESCRIPTION",
// "PAYMENT_CURRENCY", "CUSTOMER_ID", "REGION_CODE", "TOKEN_CODE", "LANGUAGE_CODE",
// "FORCE_PAYMENT_METHOD_CODE", "HIDE_SAVE_WALLETS_CODE", in this order).
struct PaymentInfoSignatureKeys {
    std::string projectId = "project_id";
    std::string paymentId = "payment_id";
    std::string paymentAmount = "payment_amount";
    std::string paymentDescription = "payment_description";
    std::string paymentCurrency = "payment_currency";
    std::string customerId = "customer_id";
    std::string regionCode = "region_code";
    std::string tokenCode = "account_token";
    std::string languageCode = "language_code";
    std::string forcePaymentMethodCode = "force_payment_method";
    std::string hideSaveWalletsCode = "hide_saved_wallets";

    bool operator==(const PaymentInfoSignatureKeys&) const = default;
};

// The merchant's description of one payment. A mutable object compared by identity: it is held
// as std::shared_ptr<PaymentInfo>, and the session store keeps that same object, so a property
// changed later through the facade is seen by every later reader. The four values that identify
// the payment are fixed at construction; the others may be set at any time. Nothing is checked or
// trimmed, and an empty text is a present value.
class TAZU_EXPORT PaymentInfo {
public:
    using SignatureKeys = PaymentInfoSignatureKeys;

    PaymentInfo(std::int32_t projectId, std::string paymentId, std::int64_t paymentAmount, std::string paymentCurrency,
                std::optional<std::string> paymentDescription = std::nullopt,
                std::optional<std::string> customerId = std::nullopt,
                std::optional<std::string> regionCode = std::nullopt, std::optional<std::string> token = std::nullopt,
                std::optional<std::string> languageCode = std::nullopt,
                std::optional<std::string> receiptData = std::nullopt,
                std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo = nullptr, bool hideSavedWallets = false,
                std::optional<std::string> forcePaymentMethod = std::nullopt,
                std::optional<std::string> signature = std::nullopt, SignatureKeys signatureKeys = {});

    // Copies would silently split the one object that the facade and the session share.
    PaymentInfo(const PaymentInfo&) = delete;
    PaymentInfo& operator=(const PaymentInfo&) = delete;

    // A record with these four values, every optional value absent and hideSavedWallets false.
    static std::shared_ptr<PaymentInfo> create(std::int32_t projectId, std::string paymentId,
                                               std::int64_t paymentAmount, std::string paymentCurrency);

    // The canonical parameter text that the merchant's server signs: the main entries sorted by
    // key, then the 3-D Secure items sorted, "key:value" joined by ";". Reads only.
    std::string getParamsForSignature() const;

    // The keys this record signs under (for the serial form).
    const SignatureKeys& signatureKeys() const { return signatureKeys_; }

    const std::int32_t projectId;
    const std::string paymentId;
    const std::int64_t paymentAmount;  // minor units
    const std::string paymentCurrency;
    std::optional<std::string> paymentDescription;
    std::optional<std::string> customerId;
    std::optional<std::string> regionCode;
    std::optional<std::string> token;  // saved-card token, sent as "account_token"
    std::optional<std::string> languageCode;
    std::optional<std::string> receiptData;
    std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo;  // null when absent
    bool hideSavedWallets;
    std::optional<std::string> forcePaymentMethod;
    std::optional<std::string> signature;

private:
    SignatureKeys signatureKeys_;
};

}  // namespace tazu::core
