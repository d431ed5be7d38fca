#pragma once

#include <memory>
#include <vector>

#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "mobileSDK_UI/contract/PayRequest.h"
#include "mobileSDK_UI/contract/PayRequestFactory.h"

namespace zelvoSDK {

// The UI's filled fields as core name-value records of one kind, in order.
template <typename Record>
std::vector<std::shared_ptr<const Record>> coreFieldValues(const std::vector<mobileSDK_UI::FieldValue>& values) {
    std::vector<std::shared_ptr<const Record>> records;
    records.reserve(values.size());
    for (const auto& field : values) records.push_back(Record::fromNameWithValue(field.name, field.value));
    return records;
}

// The UI's opaque request around one core pay request. Copies share the core request, so
// customer fields filled through one are seen through all.
class PayRequestWrapper final : public mobileSDK_UI::PayRequest {
public:
    explicit PayRequestWrapper(std::shared_ptr<tazu::core::PayRequest> core) : coreRequest(std::move(core)) {}

    // Replaces the request's customer-field values; an empty list leaves an empty list.
    void fillCustomerFields(const std::vector<mobileSDK_UI::FieldValue>& customerFields) override;

    const std::shared_ptr<tazu::core::PayRequest> coreRequest;
};

// Builds the core request of each kind of payment from the UI's plain values, unchanged and
// unchecked (the core checks a request when it runs it). Card dates are always (month, year),
// whatever order an operation takes them in.
class PayRequestFactory final : public mobileSDK_UI::PayRequestFactory {
public:
    std::shared_ptr<mobileSDK_UI::PayRequest> createSavedCardSaleRequest(const std::string& cvv,
                                                                         std::int64_t accountId,
                                                                         Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createSavedCardAuthRequest(const std::string& cvv,
                                                                         std::int64_t accountId,
                                                                         Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createNewCardSaleRequest(const std::string& cvv, const std::string& pan,
                                                                       std::int32_t year, std::int32_t month,
                                                                       const std::string& cardHolder, bool saveCard,
                                                                       Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createNewCardAuthRequest(const std::string& cvv, const std::string& pan,
                                                                       std::int32_t year, std::int32_t month,
                                                                       const std::string& cardHolder, bool saveCard,
                                                                       Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createTokenizeSaleRequest(const std::string& cvv,
                                                                        Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createTokenizeAuthRequest(const std::string& cvv,
                                                                        Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createApplePaySaleRequest(const std::string& token,
                                                                        Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createApplePayAuthRequest(const std::string& token,
                                                                        Recipient recipientInfo) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createAPSSaleRequest(const std::string& methodCode) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createPaymentRestoreRequest(const std::string& methodCode) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createTokenizeRequest(const std::string& pan, std::int32_t month,
                                                                    std::int32_t year,
                                                                    const std::string& cardHolder) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createVerifyCardRequest(const std::string& cvv, const std::string& pan,
                                                                      std::int32_t year, std::int32_t month,
                                                                      const std::string& cardHolder) override;
    std::shared_ptr<mobileSDK_UI::PayRequest> createVerifyApplePayRequest(const std::string& token) override;
};

}  // namespace zelvoSDK
