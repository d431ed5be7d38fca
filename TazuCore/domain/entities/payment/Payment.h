#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/clarification/ClarificationField.h"
#include "TazuCore/domain/entities/completefield/CompleteField.h"
#include "TazuCore/domain/entities/customer/account/Account.h"
#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/entities/payment/PaymentFlow.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/entities/status/ConsentData.h"
#include "TazuCore/domain/entities/status/RedirectInfo.h"
#include "TazuCore/domain/entities/threeDSecure/Acs.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2.h"

namespace tazu::core {

// The fields of a payment, each of which may be left out. Left out, `paymentMethodType`
// follows from `method` and `paymentFlow` from `status`; `sum` is 0 and the rest absent.
struct PaymentFields {
    using ClarificationFields = std::vector<std::shared_ptr<const ClarificationField>>;
    using CompleteFields = std::vector<std::shared_ptr<CompleteField>>;
    using ConsentDataList = std::vector<std::shared_ptr<const ConsentData>>;

    std::optional<std::string> id{};
    std::optional<std::string> serverStatusName{};
    std::optional<PaymentStatus> status{};
    std::optional<std::string> purchase{};
    std::optional<std::string> date{};
    std::optional<std::string> method{};
    std::optional<PaymentMethodType> paymentMethodType{};
    std::optional<std::string> methodName{};
    std::optional<std::string> description{};
    std::shared_ptr<const Account> account{};
    std::int64_t sum = 0;
    std::shared_ptr<const Acs> acs{};
    std::shared_ptr<const Threeds2> threeds2{};
    std::optional<std::string> type{};
    std::optional<std::string> token{};
    std::optional<ClarificationFields> clarificationFields{};
    std::optional<CompleteFields> completeFields{};
    std::optional<std::string> currency{};
    std::optional<bool> cascadingWithRedirect{};
    std::optional<std::string> projectName{};
    std::optional<std::int32_t> recurringId{};
    std::optional<std::string> redirectInfo{};
    std::optional<ConsentDataList> consentData{};
    std::shared_ptr<const RedirectInfo> redirectInfoObject{};
    std::optional<std::string> paymentMassage{};
    std::optional<PaymentFlow> paymentFlow{};
};

// The provider's payment as the core sees it. Compared by identity; held as
// std::shared_ptr<Payment> because `json` may be replaced. It has no text form: it carries
// the token and the card holder.
class Payment {
public:
    using ClarificationFields = PaymentFields::ClarificationFields;
    using CompleteFields = PaymentFields::CompleteFields;
    using ConsentDataList = PaymentFields::ConsentDataList;

    // Fields left out take their defaults (see PaymentFields).
    explicit Payment(PaymentFields fields = {});

    // Every field exactly as given, nothing derived: a present status with an absent flow
    // stays so.
    Payment(std::optional<std::string> id, std::optional<std::string> serverStatusName,
            std::optional<PaymentStatus> status, std::optional<std::string> purchase, std::optional<std::string> date,
            std::optional<std::string> method, PaymentMethodType paymentMethodType,
            std::optional<std::string> methodName, std::optional<std::string> description,
            std::shared_ptr<const Account> account, std::int64_t sum, std::shared_ptr<const Acs> acs,
            std::shared_ptr<const Threeds2> threeds2, std::optional<std::string> type, std::optional<std::string> token,
            std::optional<ClarificationFields> clarificationFields, std::optional<CompleteFields> completeFields,
            std::optional<std::string> currency, std::optional<bool> cascadingWithRedirect,
            std::optional<std::string> projectName, std::optional<std::int32_t> recurringId,
            std::optional<std::string> redirectInfo, std::optional<ConsentDataList> consentData,
            std::shared_ptr<const RedirectInfo> redirectInfoObject, std::optional<std::string> paymentMassage,
            std::optional<PaymentFlow> paymentFlow);

    const std::optional<std::string> id;
    // The provider's status text exactly as received.
    const std::optional<std::string> serverStatusName;
    const std::optional<PaymentStatus> status;
    const std::optional<std::string> purchase;
    const std::optional<std::string> date;
    const std::optional<std::string> method;
    const PaymentMethodType paymentMethodType;
    const std::optional<std::string> methodName;
    const std::optional<std::string> description;
    const std::shared_ptr<const Account> account;
    const std::int64_t sum;
    const std::shared_ptr<const Acs> acs;
    const std::shared_ptr<const Threeds2> threeds2;
    const std::optional<std::string> type;
    const std::optional<std::string> token;
    const std::optional<ClarificationFields> clarificationFields;
    const std::optional<CompleteFields> completeFields;
    const std::optional<std::string> currency;
    const std::optional<bool> cascadingWithRedirect;
    const std::optional<std::string> projectName;
    const std::optional<std::int32_t> recurringId;
    // A text, unlike `redirectInfoObject`.
    const std::optional<std::string> redirectInfo;
    const std::optional<ConsentDataList> consentData;
    const std::shared_ptr<const RedirectInfo> redirectInfoObject;
    // The provider's message on the payment.
    const std::optional<std::string> paymentMassage;
    const std::optional<PaymentFlow> paymentFlow;

    // The payment's own JSON text for the host; set by the payment mapper, absent otherwise.
    std::optional<std::string> json;
};

}  // namespace tazu::core
