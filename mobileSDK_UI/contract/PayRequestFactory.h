#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "mobileSDK_UI/contract/PayRequest.h"
#include "mobileSDK_UI/contract/RecipientInfo.h"

namespace mobileSDK_UI {

// Builds the request of each kind of payment. No operation fails: the content is checked when
// the request is executed. `year` is four digits; `month` is 1 to 12.
class PayRequestFactory {
public:
    using Recipient = std::shared_ptr<const RecipientInfo>;

    virtual ~PayRequestFactory() = default;

    virtual std::shared_ptr<PayRequest> createSavedCardSaleRequest(const std::string& cvv, std::int64_t accountId,
                                                                   Recipient recipientInfo) = 0;
    virtual std::shared_ptr<PayRequest> createSavedCardAuthRequest(const std::string& cvv, std::int64_t accountId,
                                                                   Recipient recipientInfo) = 0;
    virtual std::shared_ptr<PayRequest> createNewCardSaleRequest(const std::string& cvv, const std::string& pan,
                                                                 std::int32_t year, std::int32_t month,
                                                                 const std::string& cardHolder, bool saveCard,
                                                                 Recipient recipientInfo) = 0;
    virtual std::shared_ptr<PayRequest> createNewCardAuthRequest(const std::string& cvv, const std::string& pan,
                                                                 std::int32_t year, std::int32_t month,
                                                                 const std::string& cardHolder, bool saveCard,
                                                                 Recipient recipientInfo) = 0;
    // Sale with the card token of the payment options.
    virtual std::shared_ptr<PayRequest> createTokenizeSaleRequest(const std::string& cvv, Recipient recipientInfo) = 0;
    virtual std::shared_ptr<PayRequest> createTokenizeAuthRequest(const std::string& cvv, Recipient recipientInfo) = 0;
    virtual std::shared_ptr<PayRequest> createApplePaySaleRequest(const std::string& token,
                                                                  Recipient recipientInfo) = 0;
    virtual std::shared_ptr<PayRequest> createApplePayAuthRequest(const std::string& token,
                                                                  Recipient recipientInfo) = 0;
    // Sale through an alternative method's page.
    virtual std::shared_ptr<PayRequest> createAPSSaleRequest(const std::string& methodCode) = 0;
    // Follows a payment the provider already holds; the method code is not passed on.
    virtual std::shared_ptr<PayRequest> createPaymentRestoreRequest(const std::string& methodCode) = 0;
    // Month before year, unlike the card payments.
    virtual std::shared_ptr<PayRequest> createTokenizeRequest(const std::string& pan, std::int32_t month,
                                                              std::int32_t year, const std::string& cardHolder) = 0;
    virtual std::shared_ptr<PayRequest> createVerifyCardRequest(const std::string& cvv, const std::string& pan,
                                                                std::int32_t year, std::int32_t month,
                                                                const std::string& cardHolder) = 0;
    virtual std::shared_ptr<PayRequest> createVerifyApplePayRequest(const std::string& token) = 0;
};

}  // namespace mobileSDK_UI
