/*
 * Maps the provider's payment object from JSON into one flat record of optional values. The struct
 * holds data only: jsonSpec pairs the members with their keys, and the macro at the end makes it a
 * value record. The account, ACS, 3-D Secure, redirect and consent parts are records with tables
 * of their own, nested here by value. Nothing in this struct checks one field against another, so
 * a reader has to test each optional before using it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/clarification/ApiClarificationField.h"
#include "TazuCore/data/source/network/entities/completefield/ApiCompleteField.h"
#include "TazuCore/data/source/network/entities/customer/account/ApiAccount.h"
#include "TazuCore/data/source/network/entities/payment/ApiAcsReturnUrl.h"
#include "TazuCore/data/source/network/entities/status/ApiConsentData.h"
#include "TazuCore/data/source/network/entities/status/ApiRedirectInfo.h"
#include "TazuCore/data/source/network/entities/threeDSecure/ApiAcs.h"
#include "TazuCore/data/source/network/entities/threeDSecure/ApiThreeds2.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The provider's payment object, under "payment" of the "/init", "/status" and "/clarification"
// answers. "redirectInfo" (a text) and "redirectInfoObject" (an object) are independent keys;
// "payment_message" is held as `paymentMassage`, the name the domain payment keeps.
struct ApiPayment {
    std::optional<std::string> status;
    std::optional<std::string> purchase;
    std::optional<std::string> id;
    std::optional<std::string> date;
    std::optional<std::string> method;
    std::optional<std::string> methodName;
    std::optional<std::string> description;
    std::optional<ApiAccount> account;
    // A whole number in 64 bits, since 32 bits would end at 2147483647; the currency is held apart
    // in `currency`.
    std::optional<std::int64_t> sum;
    std::optional<ApiAcs> acs;
    std::optional<ApiThreeds2> threeds2;
    std::optional<std::string> type;
    std::optional<std::string> token;
    // A null list and an empty one are different states: has_value() is true for an empty list
    // too, so check the size before taking it as a request for fields.
    std::optional<std::vector<ApiClarificationField>> clarificationFields;
    std::optional<std::vector<ApiCompleteField>> completeFields;
    std::optional<std::string> currency;
    // Three states: testing the optional itself only tells whether a value is there, so a held
    // false passes such a test. Compare with true or use value_or(false).
    std::optional<bool> cascadingWithRedirect;
    std::optional<std::string> projectName;
    std::optional<std::string> redirectInfo;
    std::optional<std::vector<ApiConsentData>> consentData;
    std::optional<ApiRedirectInfo> redirectInfoObject;
    std::optional<std::string> resultCode;
    std::optional<std::int32_t> recurringId;
    std::optional<std::string> paymentMassage;
    std::optional<ApiAcsReturnUrl> acsReturnUrl;

    static constexpr auto jsonSpec() {
        using R = ApiPayment;
        // Where a key has two names, the second is the provider's spelling, as with "method_name"
        // for `methodName`. A new member needs an entry here as well, or it is left out of the
        // mapping.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.payment.ApiPayment",
            json::key<&R::status>("status"), json::key<&R::purchase>("purchase"), json::key<&R::id>("id"),
            json::key<&R::date>("date"), json::key<&R::method>("method"),
            json::key<&R::methodName>("methodName", "method_name"), json::key<&R::description>("description"),
            json::key<&R::account>("account"), json::key<&R::sum>("sum"), json::key<&R::acs>("acs"),
            json::key<&R::threeds2>("threeds2"), json::key<&R::type>("type"), json::key<&R::token>("token").secret(),
            json::key<&R::clarificationFields>("clarificationFields", "clarification_fields"),
            json::key<&R::completeFields>("completeFields", "complete_fields"), json::key<&R::currency>("currency"),
            json::key<&R::cascadingWithRedirect>("cascadingWithRedirect", "cascading_with_redirect"),
            json::key<&R::projectName>("projectName", "project_name"), json::key<&R::redirectInfo>("redirectInfo"),
            json::key<&R::consentData>("consentData", "consent_data"),
            json::key<&R::redirectInfoObject>("redirectInfoObject"),
            json::key<&R::resultCode>("resultCode", "result_code"),
            json::key<&R::recurringId>("recurringId", "recurring_id"),
            json::key<&R::paymentMassage>("paymentMassage", "payment_message"),
            json::key<&R::acsReturnUrl>("acsReturnUrl", "acs_return_url"));
    }
    TAZU_JSON_VALUE_RECORD(ApiPayment)
};

}  // namespace tazu::core
