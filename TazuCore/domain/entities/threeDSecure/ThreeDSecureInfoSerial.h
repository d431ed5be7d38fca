/*
 * Describes the JSON layout of the 3-D Secure tree, with one serial type for each record, so that
 * the tree can be written as text and read back. Each serial type takes its constructors from
 * json::SerialOf and adds a jsonSpec that ties JSON keys to the members of the record. A parent
 * names the serial types of its children as codecs, so the children have to be declared before it:
 * account, shipping and authentication before the customer, the gift card before the purchase
 * risk, and the root last.
 */
#pragma once

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureAccountInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureCustomerInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureGiftCardInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureMpiResultInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePaymentInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureShippingInfo.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Serial forms of the merchant's 3-D Secure data: the field names as keys, in declaration order,
// every key optional; a part is its own serial form as a nested object. Only present values are
// written. This is the form of PaymentInfo's "threeDSecureInfo"; the provider gets the
// snake_case request records instead.
//
//   std::string text = json.encodeToString(ThreeDSecureInfoSerial(info));
//   auto read = json.decodeFromString<ThreeDSecureInfoSerial>(text);   // a ThreeDSecureInfo

struct ThreeDSecureAccountInfoSerial : json::SerialOf<ThreeDSecureAccountInfo> {
    using SerialOf::SerialOf;

    // Nothing here finds members by itself: a field added to the record stays out of the JSON
    // until it has a key in this list, and out of the signature until accountItems in
    // ThreeDSecureInfo.cpp names it.
    static constexpr auto jsonSpec() {
        using R = ThreeDSecureAccountInfoSerial;
        // The member and the key text are given separately. Renaming a member needs only a new
        // pointer, whereas changing the text makes a new key, so JSON written with the old key no
        // longer matches.
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecureAccountInfo",
            json::key<&R::additional>("additional"), json::key<&R::ageIndicator>("ageIndicator"),
            json::key<&R::date>("date"), json::key<&R::changeIndicator>("changeIndicator"),
            json::key<&R::changeDate>("changeDate"), json::key<&R::passChangeIndicator>("passChangeIndicator"),
            json::key<&R::passChangeDate>("passChangeDate"), json::key<&R::purchaseNumber>("purchaseNumber"),
            json::key<&R::provisionAttempts>("provisionAttempts"), json::key<&R::activityDay>("activityDay"),
            json::key<&R::activityYear>("activityYear"), json::key<&R::paymentAgeIndicator>("paymentAgeIndicator"),
            json::key<&R::paymentAge>("paymentAge"), json::key<&R::suspiciousActivity>("suspiciousActivity"),
            json::key<&R::authMethod>("authMethod"), json::key<&R::authTime>("authTime"),
            json::key<&R::authData>("authData"));
    }
};

struct ThreeDSecureShippingInfoSerial : json::SerialOf<ThreeDSecureShippingInfo> {
    using SerialOf::SerialOf;

    // The keys are camelCase, while the signed items of the same record use snake_case:
    // deliveryTime is "deliveryTime" here and "delivery_time:" in shippingItems. A rename in one
    // place does not carry over to the other.
    static constexpr auto jsonSpec() {
        using R = ThreeDSecureShippingInfoSerial;
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecureShippingInfo",
            json::key<&R::type>("type"), json::key<&R::deliveryTime>("deliveryTime"),
            json::key<&R::deliveryEmail>("deliveryEmail"),
            json::key<&R::addressUsageIndicator>("addressUsageIndicator"),
            json::key<&R::addressUsage>("addressUsage"), json::key<&R::city>("city"),
            json::key<&R::country>("country"), json::key<&R::address>("address"), json::key<&R::postal>("postal"),
            json::key<&R::regionCode>("regionCode"), json::key<&R::nameIndicator>("nameIndicator"));
    }
};

struct ThreeDSecureMpiResultInfoSerial : json::SerialOf<ThreeDSecureMpiResultInfo> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = ThreeDSecureMpiResultInfoSerial;
        // The first argument carries the name of the domain record, not of this serial struct.
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecureMpiResultInfo",
                               json::key<&R::acsOperationId>("acsOperationId"),
                               json::key<&R::authenticationFlow>("authenticationFlow"),
                               json::key<&R::authenticationTimestamp>("authenticationTimestamp"));
    }
};

struct ThreeDSecureCustomerInfoSerial : json::SerialOf<ThreeDSecureCustomerInfo> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = ThreeDSecureCustomerInfoSerial;
        // The three parts are shared pointers to domain records, and SharedRecord links each to
        // the serial type whose jsonSpec describes the nested object. billingRegionCode stays
        // inside the customer object here, although the signature lifts it to the top level.
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecureCustomerInfo",
            json::key<&R::addressMatch>("addressMatch"), json::key<&R::homePhone>("homePhone"),
            json::key<&R::workPhone>("workPhone"), json::key<&R::billingRegionCode>("billingRegionCode"),
            json::key<&R::accountInfo>("accountInfo").codec<json::SharedRecord<ThreeDSecureAccountInfoSerial>>(),
            json::key<&R::shippingInfo>("shippingInfo").codec<json::SharedRecord<ThreeDSecureShippingInfoSerial>>(),
            json::key<&R::mpiResultInfo>("mpiResultInfo")
                .codec<json::SharedRecord<ThreeDSecureMpiResultInfoSerial>>());
    }
};

struct ThreeDSecureGiftCardInfoSerial : json::SerialOf<ThreeDSecureGiftCardInfo> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = ThreeDSecureGiftCardInfoSerial;
        // The keys follow the record (amount, currency, count), while the signature builds amount,
        // count, currency. With amount 500, no currency and count 2 the object is
        // {"amount":500,"count":2}.
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecureGiftCardInfo",
                               json::key<&R::amount>("amount"), json::key<&R::currency>("currency"),
                               json::key<&R::count>("count"));
    }
};

struct ThreeDSecurePaymentInfoSerial : json::SerialOf<ThreeDSecurePaymentInfo> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = ThreeDSecurePaymentInfoSerial;
        // A null gift card and one without values are different states of the member, though both
        // add nothing to the signature.
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecurePaymentInfo",
            json::key<&R::reorder>("reorder"), json::key<&R::preorderPurchase>("preorderPurchase"),
            json::key<&R::preorderDate>("preorderDate"), json::key<&R::challengeIndicator>("challengeIndicator"),
            json::key<&R::challengeWindow>("challengeWindow"),
            json::key<&R::giftCard>("giftCard").codec<json::SharedRecord<ThreeDSecureGiftCardInfoSerial>>());
    }
};

struct ThreeDSecureInfoSerial : json::SerialOf<ThreeDSecureInfo> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = ThreeDSecureInfoSerial;
        // The root has no plain values of its own, only the two parts. A reorder of "01" sits
        // under "threeDSecurePaymentInfo" and then "reorder", while its signed item is
        // "payment_merchant_risk:payment:reorder:01".
        return json::record<R>("com.corvanel.tazu.core.domain.entities.threeDSecure.ThreeDSecureInfo",
                               json::key<&R::threeDSecureCustomerInfo>("threeDSecureCustomerInfo")
                                   .codec<json::SharedRecord<ThreeDSecureCustomerInfoSerial>>(),
                               json::key<&R::threeDSecurePaymentInfo>("threeDSecurePaymentInfo")
                                   .codec<json::SharedRecord<ThreeDSecurePaymentInfoSerial>>());
    }
};

}  // namespace tazu::core
