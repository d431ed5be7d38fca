/*
 * Copies a payment field by field into its serial form and back, signature key texts included, so
 * a record with its own keys still signs under them after the round trip. The 3-D Secure object is
 * shared, not copied.
 */
#include "TazuCore/domain/entities/PaymentInfoSerial.h"

namespace tazu::core {

PaymentInfoSerial PaymentInfoSerial::from(const PaymentInfo& info) {
    PaymentInfoSerial s;
    // The cast reaches the base's key texts; a bare s.projectId names the payment's number
    // instead.
    static_cast<Keys&>(s) = info.signatureKeys();
    s.projectId = info.projectId;
    s.paymentId = info.paymentId;
    s.paymentAmount = info.paymentAmount;
    s.paymentCurrency = info.paymentCurrency;
    s.paymentDescription = info.paymentDescription;
    s.customerId = info.customerId;
    s.regionCode = info.regionCode;
    s.token = info.token;
    s.languageCode = info.languageCode;
    s.receiptData = info.receiptData;
    s.threeDSecureInfo = info.threeDSecureInfo;
    s.hideSavedWallets = info.hideSavedWallets;
    s.forcePaymentMethod = info.forcePaymentMethod;
    s.signature = info.signature;
    return s;
}

// Builds a new object each time, so changes to it do not reach the payment the form was taken
// from.
std::shared_ptr<PaymentInfo> PaymentInfoSerial::toPaymentInfo() const {
    return std::make_shared<PaymentInfo>(projectId, paymentId, paymentAmount, paymentCurrency, paymentDescription,
                                         customerId, regionCode, token, languageCode, receiptData, threeDSecureInfo,
                                         hideSavedWallets, forcePaymentMethod, signature, static_cast<const Keys&>(*this));
}

}  // namespace tazu::core
