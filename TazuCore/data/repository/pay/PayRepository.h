/*
 * Declares the interface through which a payment is started, with one pure virtual method for each
 * means of payment and kind of call. Arguments are taken by value, so a call that is awaited later
 * does not depend on the caller's variables. Each method returns a Boost.Asio awaitable, which
 * must be awaited or spawned for the call to go out, and which yields a Response with either the
 * converted sale answer or an error. The sale and auth methods for the same means take the same
 * arguments.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/entities/sale/SaleResponse.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayEnvironment.h"

namespace tazu::core {

// Creates a payment: builds the body of one of the fourteen payment calls from plain values, adds
// the payment metadata and posts it.
class PayRepository {
public:
    using CustomerFields = std::optional<std::vector<std::shared_ptr<const CustomerFieldValue>>>;
    using Recipient = std::shared_ptr<const RecipientInfo>;
    using Sale = boost::asio::awaitable<Response<SaleResponse>>;

    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~PayRepository() = default;

    // A null `recipientInfo` means that no recipient is sent, and an absent `storedCardType` goes
    // into the record as absent.
    virtual Sale cardSale(std::string cvv, std::string pan, std::int32_t year, std::int32_t month,
                          std::string cardHolder, bool saveCard, CustomerFields customerFields, Recipient recipientInfo,
                          std::optional<std::int32_t> storedCardType) = 0;
    virtual Sale gpaySale(std::string merchantId, std::string token, GooglePayEnvironment environment,
                          CustomerFields customerFields, Recipient recipientInfo) = 0;
    virtual Sale applePaySale(std::string token, CustomerFields customerFields, Recipient recipientInfo) = 0;
    virtual Sale cardAuth(std::string cvv, std::string pan, std::int32_t year, std::int32_t month,
                          std::string cardHolder, bool saveCard, CustomerFields customerFields, Recipient recipientInfo,
                          std::optional<std::int32_t> storedCardType) = 0;
    virtual Sale gpayAuth(std::string merchantId, std::string token, GooglePayEnvironment environment,
                          CustomerFields customerFields, Recipient recipientInfo) = 0;
    // Takes no recipient, unlike gpaySale() and gpayAuth(); the same holds for applePayVerify(),
    // cardVerify() and cardTokenize().
    virtual Sale gpayVerify(std::string merchantId, std::string token, GooglePayEnvironment environment,
                            CustomerFields customerFields) = 0;
    virtual Sale applePayAuth(std::string token, CustomerFields customerFields, Recipient recipientInfo) = 0;
    virtual Sale applePayVerify(std::string token, CustomerFields customerFields) = 0;
    virtual Sale savedCardSale(std::string cvv, std::int64_t accountId, CustomerFields customerFields,
                               Recipient recipientInfo) = 0;
    virtual Sale savedCardAuth(std::string cvv, std::int64_t accountId, CustomerFields customerFields,
                               Recipient recipientInfo) = 0;
    // Has no `saveCard` flag, since the record for a verification has no place for one.
    virtual Sale cardVerify(std::string cvv, std::string pan, std::int32_t year, std::int32_t month,
                            std::string cardHolder, CustomerFields customerFields,
                            std::optional<std::int32_t> storedCardType) = 0;
    virtual Sale cardTokenize(std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                              CustomerFields customerFields) = 0;
    // `token` may be absent, and is then passed on as absent, not as an empty string.
    virtual Sale cardTokenSale(std::string cvv, std::optional<std::string> token, CustomerFields customerFields,
                               Recipient recipientInfo) = 0;
    virtual Sale cardTokenAuth(std::string cvv, std::optional<std::string> token, CustomerFields customerFields,
                               Recipient recipientInfo) = 0;
};

}  // namespace tazu::core
