#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/clarification/ClarificationFieldSerial.h"
#include "TazuCore/domain/entities/completefield/CompleteFieldSerial.h"
#include "TazuCore/domain/entities/customer/account/AccountSerial.h"
#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentFlow.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/entities/status/ConsentDataSerial.h"
#include "TazuCore/domain/entities/status/RedirectInfoSerial.h"
#include "TazuCore/domain/entities/threeDSecure/AcsSerial.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Serial.h"
#include "TazuCore/utils/json/JsonCodec.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of Payment, the text the host gets as `Payment.json`: the domain field names
// as keys (not the provider's snake_case ones), enums by entry name, nested records by their own
// serial forms. Under the shared JSON instance every present field is written, and always
// "paymentMethodType" and "sum".
//
//   std::string text = json.encodeToString(PaymentSerial::from(payment));
//   auto read = json.decodeFromString<PaymentSerial>(text);   // then read->toPayment()
//
// Reading fills what did not come as a payment built without it would: "paymentMethodType"
// from "method", "paymentFlow" from "status", "sum" 0.
struct PaymentSerial {
    std::optional<std::string> id;
    std::optional<std::string> serverStatusName;
    std::optional<PaymentStatus> status;
    std::optional<std::string> purchase;
    std::optional<std::string> date;
    std::optional<std::string> method;
    PaymentMethodType paymentMethodType = PaymentMethodType::Aps;
    std::optional<std::string> methodName;
    std::optional<std::string> description;
    std::optional<AccountSerial> account;
    std::int64_t sum = 0;
    std::optional<AcsSerial> acs;
    std::optional<Threeds2Serial> threeds2;
    std::optional<std::string> type;
    std::optional<std::string> token;
    std::optional<std::vector<ClarificationFieldSerial>> clarificationFields;
    std::optional<std::vector<CompleteFieldSerial>> completeFields;
    std::optional<std::string> currency;
    std::optional<bool> cascadingWithRedirect;
    std::optional<std::string> projectName;
    std::optional<std::int32_t> recurringId;
    std::optional<std::string> redirectInfo;
    std::optional<std::vector<ConsentDataSerial>> consentData;
    std::optional<RedirectInfoSerial> redirectInfoObject;
    std::optional<std::string> paymentMassage;
    std::optional<PaymentFlow> paymentFlow;
    std::optional<std::string> json;

    static PaymentSerial from(const Payment& payment);
    // Every field as read, `json` included.
    std::shared_ptr<Payment> toPayment() const;

    void jsonAfterRead(const json::KeysSeen& seen);

    static constexpr auto jsonSpec() {
        using R = PaymentSerial;
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.payment.Payment", json::key<&R::id>("id"),
            json::key<&R::serverStatusName>("serverStatusName"),
            json::key<&R::status>("status").codec<json::EnumByName<kAllPaymentStatus>>(),
            json::key<&R::purchase>("purchase"), json::key<&R::date>("date"), json::key<&R::method>("method"),
            json::key<&R::paymentMethodType>("paymentMethodType").codec<json::EnumByName<kAllPaymentMethodType>>(),
            json::key<&R::methodName>("methodName"), json::key<&R::description>("description"),
            json::key<&R::account>("account"), json::key<&R::sum>("sum"), json::key<&R::acs>("acs"),
            json::key<&R::threeds2>("threeds2"), json::key<&R::type>("type"), json::key<&R::token>("token").secret(),
            json::key<&R::clarificationFields>("clarificationFields"),
            json::key<&R::completeFields>("completeFields"), json::key<&R::currency>("currency"),
            json::key<&R::cascadingWithRedirect>("cascadingWithRedirect"),
            json::key<&R::projectName>("projectName"), json::key<&R::recurringId>("recurringId"),
            json::key<&R::redirectInfo>("redirectInfo"), json::key<&R::consentData>("consentData"),
            json::key<&R::redirectInfoObject>("redirectInfoObject"),
            json::key<&R::paymentMassage>("paymentMassage"),
            json::key<&R::paymentFlow>("paymentFlow").codec<json::EnumByName<kAllPaymentFlow>>(),
            json::key<&R::json>("json").secret());
    }
};

}  // namespace tazu::core
