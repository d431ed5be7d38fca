/*
 * Models the part of the 3-D Secure data that tells about the customer's account, as three nested
 * records. The outer wrapper holds a customer, the customer holds contacts and an account, and the
 * account holds the history. Each level has its own jsonSpec(), which lists just its own keys and
 * leaves a nested object to that object's type. For example, a purchaseNumber of 3 ends up as
 * {"customer":{"account":{"purchase_number":3}}}. Any level may be empty, so code that reads a
 * value has to test each optional on the way down.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// "account" of the customer's account data: the history of the customer's account with the
// merchant. The four counts are numbers on the wire; everything else is the merchant's text.
struct ApiInit3DSecureAccountRequest {
    // An empty optional and a present empty text are different states. Code that means "not given"
    // should leave the member empty instead of assigning "".
    std::optional<std::string> additional;
    std::optional<std::string> ageIndicator;
    // The dates in this struct are plain text. Nothing here parses them or checks their format, so
    // a wrong format passes through unchanged.
    std::optional<std::string> date;
    std::optional<std::string> changeIndicator;
    std::optional<std::string> changeDate;
    std::optional<std::string> passChangeIndicator;
    std::optional<std::string> passChangeDate;
    // For the counts, a present 0 is a real value and differs from an empty member. Test
    // has_value() and not the number to find out whether a count was given.
    std::optional<std::int32_t> purchaseNumber;
    std::optional<std::int32_t> provisionAttempts;
    std::optional<std::int32_t> activityDay;
    std::optional<std::int32_t> activityYear;
    std::optional<std::string> paymentAgeIndicator;
    std::optional<std::string> paymentAge;
    std::optional<std::string> suspiciousActivity;
    std::optional<std::string> authMethod;
    std::optional<std::string> authTime;
    std::optional<std::string> authData;

    // Has to be declared, because the constructor below would otherwise suppress the implicit
    // default one. It leaves all members empty, ready to be filled by name.
    ApiInit3DSecureAccountRequest() = default;
    // Seven texts come first, then the four counts, then six more texts. Within each group the
    // types are equal, so the compiler does not notice swapped arguments: passing activityYear
    // before activityDay compiles and sends each number under the other's key. Setting members by
    // name avoids this.
    ApiInit3DSecureAccountRequest(std::optional<std::string> additional, std::optional<std::string> ageIndicator,
                                  std::optional<std::string> date, std::optional<std::string> changeIndicator,
                                  std::optional<std::string> changeDate, std::optional<std::string> passChangeIndicator,
                                  std::optional<std::string> passChangeDate, std::optional<std::int32_t> purchaseNumber,
                                  std::optional<std::int32_t> provisionAttempts,
                                  std::optional<std::int32_t> activityDay, std::optional<std::int32_t> activityYear,
                                  std::optional<std::string> paymentAgeIndicator, std::optional<std::string> paymentAge,
                                  std::optional<std::string> suspiciousActivity, std::optional<std::string> authMethod,
                                  std::optional<std::string> authTime, std::optional<std::string> authData);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureAccountRequest;
        // The member pointer ties a key to its member, while the strings are literals. Renaming a
        // C++ member therefore leaves the wire key as it is, and a new member needs a key of its
        // own here to take part in the JSON. "additional" and "date" give one string because
        // property and key are spelled alike.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure.ApiInit3DSecureAccountRequest",
            json::key<&R::additional>("additional"), json::key<&R::ageIndicator>("ageIndicator", "age_indicator"),
            json::key<&R::date>("date"), json::key<&R::changeIndicator>("changeIndicator", "change_indicator"),
            json::key<&R::changeDate>("changeDate", "change_date"),
            json::key<&R::passChangeIndicator>("passChangeIndicator", "pass_change_indicator"),
            json::key<&R::passChangeDate>("passChangeDate", "pass_change_date"),
            json::key<&R::purchaseNumber>("purchaseNumber", "purchase_number"),
            json::key<&R::provisionAttempts>("provisionAttempts", "provision_attempts"),
            json::key<&R::activityDay>("activityDay", "activity_day"),
            json::key<&R::activityYear>("activityYear", "activity_year"),
            json::key<&R::paymentAgeIndicator>("paymentAgeIndicator", "payment_age_indicator"),
            json::key<&R::paymentAge>("paymentAge", "payment_age"),
            json::key<&R::suspiciousActivity>("suspiciousActivity", "suspicious_activity"),
            json::key<&R::authMethod>("authMethod", "auth_method"), json::key<&R::authTime>("authTime", "auth_time"),
            json::key<&R::authData>("authData", "auth_data"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureAccountRequest)
};

// "customer" of the customer's account data: contacts, then the account history.
struct ApiInit3DSecureCustomerAccountRequestCustomer {
    std::optional<std::string> addressMatch;
    std::optional<std::string> homePhone;
    std::optional<std::string> workPhone;
    // Nested by value, so copying a customer copies the whole history with it.
    std::optional<ApiInit3DSecureAccountRequest> account;

    ApiInit3DSecureCustomerAccountRequestCustomer() = default;
    // Three optional texts in a row: the address match comes before the two phones, and a mix-up
    // between them compiles.
    ApiInit3DSecureCustomerAccountRequestCustomer(std::optional<std::string> addressMatch,
                                                  std::optional<std::string> homePhone,
                                                  std::optional<std::string> workPhone,
                                                  std::optional<ApiInit3DSecureAccountRequest> account);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureCustomerAccountRequestCustomer;
        // The record name is one literal split over two source lines; the compiler joins the
        // pieces, so the dot at the end of the first must stay.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecureCustomerAccountRequestCustomer",
            json::key<&R::addressMatch>("addressMatch", "address_match"),
            json::key<&R::homePhone>("homePhone", "home_phone"), json::key<&R::workPhone>("workPhone", "work_phone"),
            json::key<&R::account>("account"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureCustomerAccountRequestCustomer)
};

// "customer_account_info" of "secure_info".
struct ApiInit3DSecureCustomerAccountRequest {
    // This type belongs to the account data alone. The shipping and earlier authentication data
    // also have a "customer" object, but each with its own type and content.
    std::optional<ApiInit3DSecureCustomerAccountRequestCustomer> customer;

    ApiInit3DSecureCustomerAccountRequest() = default;
    // Explicit, so that an optional customer does not silently turn into this wrapper where a
    // wrapper is expected.
    explicit ApiInit3DSecureCustomerAccountRequest(
        std::optional<ApiInit3DSecureCustomerAccountRequestCustomer> customer);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureCustomerAccountRequest;
        // The wrapper adds one level with the single key "customer"; its own key in the parent
        // object is set by the parent's record.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecureCustomerAccountRequest",
            json::key<&R::customer>("customer"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureCustomerAccountRequest)
};

}  // namespace tazu::core
