/*
 * Converts a Payment to its serial record and back, and completes a record after reading. Plain
 * fields are copied, while nested records and lists go through their own serial types in both
 * directions. The derived fields are filled in jsonAfterRead, which must run before toPayment
 * because toPayment derives nothing.
 */
#include "TazuCore/domain/entities/payment/PaymentSerial.h"

#include <utility>

#include "TazuCore/utils/OptionalList.h"

namespace tazu::core {
namespace {

// Elements are dereferenced here, so the lists must hold no null pointers.
template <typename Serial, typename List>
std::optional<std::vector<Serial>> serialList(const std::optional<List>& list) {
    return mapOptionalList<std::vector<Serial>>(list, [](const auto& element) { return Serial::from(*element); });
}

// The caller names `Serial`; `Record` is deduced, const or not. A null record becomes an absent
// field, which toPayment turns back into null.
template <typename Serial, typename Record>
std::optional<Serial> serialOf(const std::shared_ptr<Record>& record) {
    if (!record) return std::nullopt;
    return Serial::from(*record);
}

}  // namespace

PaymentSerial PaymentSerial::from(const Payment& p) {
    PaymentSerial s;
    s.id = p.id;
    s.serverStatusName = p.serverStatusName;
    s.status = p.status;
    s.purchase = p.purchase;
    s.date = p.date;
    s.method = p.method;
    s.paymentMethodType = p.paymentMethodType;
    s.methodName = p.methodName;
    s.description = p.description;
    s.account = serialOf<AccountSerial>(p.account);
    s.sum = p.sum;
    s.acs = serialOf<AcsSerial>(p.acs);
    s.threeds2 = serialOf<Threeds2Serial>(p.threeds2);
    s.type = p.type;
    s.token = p.token;
    s.clarificationFields = serialList<ClarificationFieldSerial>(p.clarificationFields);
    s.completeFields = serialList<CompleteFieldSerial>(p.completeFields);
    s.currency = p.currency;
    s.cascadingWithRedirect = p.cascadingWithRedirect;
    s.projectName = p.projectName;
    s.recurringId = p.recurringId;
    s.redirectInfo = p.redirectInfo;
    s.consentData = serialList<ConsentDataSerial>(p.consentData);
    s.redirectInfoObject = serialOf<RedirectInfoSerial>(p.redirectInfoObject);
    s.paymentMassage = p.paymentMassage;
    s.paymentFlow = p.paymentFlow;
    s.json = p.json;
    return s;
}

// Uses the constructor that takes every field, so a record with a status but no flow gives a
// payment without a flow. The arguments are positional and must follow that constructor's order.
std::shared_ptr<Payment> PaymentSerial::toPayment() const {
    auto payment = std::make_shared<Payment>(
        id, serverStatusName, status, purchase, date, method, paymentMethodType, methodName, description,
        account ? account->toAccount() : nullptr, sum, acs ? acs->toAcs() : nullptr,
        threeds2 ? threeds2->toThreeds2() : nullptr, type, token,
        mapOptionalList<Payment::ClarificationFields>(clarificationFields,
                                                 [](const auto& f) { return f.toClarificationField(); }),
        mapOptionalList<Payment::CompleteFields>(completeFields, [](const auto& f) { return f.toCompleteField(); }),
        currency, cascadingWithRedirect, projectName, recurringId, redirectInfo,
        mapOptionalList<Payment::ConsentDataList>(consentData, [](const auto& c) { return c.toConsentData(); }),
        redirectInfoObject ? redirectInfoObject->toRedirectInfo() : nullptr, paymentMassage, paymentFlow);
    // `json` is no constructor argument and the only non-const member of Payment, so it is set
    // afterwards.
    payment->json = json;
    return payment;
}

// The test is for the key, not the value: a `paymentMethodType` of Aps may have been read or be
// just the initial value. With "method" set to "card" and no type key, the type becomes Card.
void PaymentSerial::jsonAfterRead(const json::KeysSeen& seen) {
    if (!seen.has("paymentMethodType")) paymentMethodType = PaymentMethodTypeCompanion::from(method);
    if (!seen.has("paymentFlow") && status) paymentFlow = groupStatus(*status);
}

}  // namespace tazu::core
