#pragma once

#include <memory>
#include <optional>

#include "TazuCore/data/repository/pay/PayRepository.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/mappers/customer/MapFromCustomerFieldsMapper.h"
#include "TazuCore/mappers/recurrent/ApiRecurrentInfoMapper.h"
#include "TazuCore/mappers/sale/SaleResponseMapper.h"

namespace tazu::core {

// The one place that builds the payment bodies. Each operation builds its record, adds the
// metadata every payment carries, posts it through the data source's operation of the same name
// and converts the answer; a failed call comes back as the data source's error, untouched.
// Holds no state of its own, so calls may overlap.
class PayRepositoryImpl final : public PayRepository {
public:
    // No argument may be null.
    PayRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                      std::shared_ptr<SessionRepository> sessionRepository,
                      std::shared_ptr<const MapFromCustomerFieldsMapper> customerFieldsMapper,
                      std::shared_ptr<const SaleResponseMapper> saleResponseMapper,
                      std::shared_ptr<const ApiRecurrentInfoMapper> recurrentInfoMapper);

    Sale cardSale(std::string cvv, std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                  bool saveCard, CustomerFields customerFields, Recipient recipientInfo,
                  std::optional<std::int32_t> storedCardType) override;
    Sale gpaySale(std::string merchantId, std::string token, GooglePayEnvironment environment,
                  CustomerFields customerFields, Recipient recipientInfo) override;
    Sale applePaySale(std::string token, CustomerFields customerFields, Recipient recipientInfo) override;
    Sale cardAuth(std::string cvv, std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                  bool saveCard, CustomerFields customerFields, Recipient recipientInfo,
                  std::optional<std::int32_t> storedCardType) override;
    Sale gpayAuth(std::string merchantId, std::string token, GooglePayEnvironment environment,
                  CustomerFields customerFields, Recipient recipientInfo) override;
    Sale gpayVerify(std::string merchantId, std::string token, GooglePayEnvironment environment,
                    CustomerFields customerFields) override;
    Sale applePayAuth(std::string token, CustomerFields customerFields, Recipient recipientInfo) override;
    Sale applePayVerify(std::string token, CustomerFields customerFields) override;
    Sale savedCardSale(std::string cvv, std::int64_t accountId, CustomerFields customerFields,
                       Recipient recipientInfo) override;
    Sale savedCardAuth(std::string cvv, std::int64_t accountId, CustomerFields customerFields,
                       Recipient recipientInfo) override;
    Sale cardVerify(std::string cvv, std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                    CustomerFields customerFields, std::optional<std::int32_t> storedCardType) override;
    Sale cardTokenize(std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                      CustomerFields customerFields) override;
    Sale cardTokenSale(std::string cvv, std::optional<std::string> token, CustomerFields customerFields,
                       Recipient recipientInfo) override;
    Sale cardTokenAuth(std::string cvv, std::optional<std::string> token, CustomerFields customerFields,
                       Recipient recipientInfo) override;

    // Sets the four metadata keys of `record` from the session store as it is now: the stored
    // payment's id and receipt data, the stored recurring registration, and the recipient when
    // one is given. What is not stored (or not given) is left absent, replacing any earlier value.
    void addMetadata(ApiSaleRequest& record, const Recipient& recipientInfo) const;

private:
    template <typename Record>
    using Operation = PaymentApiDataSource::Call<ApiSaleResponse> (PaymentApiDataSource::*)(Record);

    // The metadata is read when the returned call is awaited, i.e. when the body is posted.
    template <typename Record>
    Sale post(Operation<Record> operation, Record record, Recipient recipientInfo);

    std::optional<JsonObjectMap> customer(const CustomerFields& customerFields) const;

    std::shared_ptr<PaymentApiDataSource> dataSource_;
    std::shared_ptr<SessionRepository> sessionRepository_;
    std::shared_ptr<const MapFromCustomerFieldsMapper> customerFieldsMapper_;
    std::shared_ptr<const SaleResponseMapper> saleResponseMapper_;
    std::shared_ptr<const ApiRecurrentInfoMapper> recurrentInfoMapper_;
};

}  // namespace tazu::core
