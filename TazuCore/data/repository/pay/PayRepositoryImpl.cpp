/*
 * Turns the plain arguments of a payment call into a request record, posts it and converts the
 * answer. Each public method builds its record at once, partly with the helpers below, and gives
 * it to post() with a pointer to the data source's operation. post() is a coroutine, so reading
 * the session store and sending wait until the caller awaits the result. What the store should
 * contribute must be in place by then, and the repository must stay alive until the await ends.
 * Sales and authorisations pass on the caller's recipient; verifications and tokenising pass a
 * null one.
 */
#include "TazuCore/data/repository/pay/PayRepositoryImpl.h"

// GCC 12 takes Asio's recycling allocator of coroutine frames for a mismatched new/delete pair
// once a frame's creation is inlined into the operation that hands it out; the pair does match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include "TazuCore/data/source/network/entities/recipeint/ApiRecipientInfo.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"

namespace tazu::core {
namespace {

// The provider names the Google Pay environment in lower case: "test", "prod".
std::string wireName(GooglePayEnvironment environment) {
    // Makes an own copy of the name, because the loop below changes the letters in place.
    std::string text(name(environment));
    for (char& c : text) {
        // Shifts only A to Z and does not depend on the locale: 'P' is 80, and 80 - 65 + 97 gives
        // 112, which is 'p'. Other characters stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A sale and an authorisation of the same kind build the same record; only the call differs.
ApiCardSaleRequest newCardRecord(std::string cvv, std::string pan, std::int32_t year, std::int32_t month,
                                 std::string cardHolder, bool saveCard, std::optional<std::int32_t> storedCardType,
                                 std::optional<JsonObjectMap> customer) {
    // The card details form an inner record, which is then wrapped together with the customer
    // data. Year and month go in as given, with no conversion here between two-digit and
    // four-digit years.
    ApiCardSale card(std::move(cvv), std::move(pan), year, month, std::move(cardHolder), saveCard, storedCardType);
    return ApiCardSaleRequest(std::move(card), std::move(customer));
}

// Shared by savedCardSale() and savedCardAuth(). The stored card is named by its account id, so no
// card number passes through here, only the security code.
ApiSavedCardSaleRequest savedCardRecord(std::string cvv, std::int64_t accountId,
                                        std::optional<JsonObjectMap> customer) {
    return ApiSavedCardSaleRequest(ApiSavedCardSale(std::move(cvv), accountId), std::move(customer));
}

// Shared by cardTokenSale() and cardTokenAuth(), so a change here affects both calls.
ApiCardSaleTokenRequest cardTokenRecord(std::string cvv, std::optional<std::string> token,
                                        std::optional<JsonObjectMap> customer) {
    return ApiCardSaleTokenRequest(ApiCardSaleToken(std::move(cvv), std::move(token)), std::move(customer));
}

// The three Google Pay calls each have their own record type but the same four constructor
// arguments, so the type is a template parameter. It cannot be deduced from the arguments, and the
// caller has to name it. The merchant id and the token are both strings, so the compiler does not
// notice if they are swapped.
template <typename Record>
Record googlePayRecord(std::string merchantId, std::string token, GooglePayEnvironment environment,
                       std::optional<JsonObjectMap> customer) {
    return Record(std::move(merchantId), std::move(token), wireName(environment), std::move(customer));
}

}  // namespace

PayRepositoryImpl::PayRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                     std::shared_ptr<SessionRepository> sessionRepository,
                                     std::shared_ptr<const MapFromCustomerFieldsMapper> customerFieldsMapper,
                                     std::shared_ptr<const SaleResponseMapper> saleResponseMapper,
                                     std::shared_ptr<const ApiRecurrentInfoMapper> recurrentInfoMapper)
    : dataSource_(std::move(dataSource)),
      sessionRepository_(std::move(sessionRepository)),
      customerFieldsMapper_(std::move(customerFieldsMapper)),
      saleResponseMapper_(std::move(saleResponseMapper)),
      recurrentInfoMapper_(std::move(recurrentInfoMapper)) {
    // Checks the members, because the parameters were moved from in the initialiser list and are
    // null by now. With NDEBUG defined the check is compiled out, and a null pointer would first
    // show when a payment is made.
    assert(dataSource_ && sessionRepository_ && customerFieldsMapper_ && saleResponseMapper_ && recurrentInfoMapper_);
}

// Works on the base type ApiSaleRequest, so one body serves each record type that post() is given.
// Nothing is cached between payments; the store is read again on each call.
void PayRepositoryImpl::addMetadata(ApiSaleRequest& record, const Recipient& recipientInfo) const {
    // Fetched once into a local, so the id and the receipt data come from the same record even if
    // the store is given another one in between. The shared pointer also keeps that record alive
    // meanwhile.
    const auto paymentInfo = sessionRepository_->getPaymentInfo();
    // Both keys are assigned in either case. A stored payment with id "A1" and no receipt data
    // gives "A1" and an absent key; no stored payment makes both absent.
    record.paymentId = paymentInfo ? std::optional<std::string>(paymentInfo->paymentId) : std::nullopt;
    record.receiptData = paymentInfo ? paymentInfo->receiptData : std::nullopt;

    // The store keeps the domain form, which is mapped to the request form here. The mapper is
    // given a dereferenced pointer, so null has to be sorted out first.
    const auto recurrentInfo = sessionRepository_->getRecurrentInfo();
    record.recurring =
        recurrentInfo ? std::optional<ApiRecurrentInfo>(recurrentInfoMapper_->transform(*recurrentInfo)) : std::nullopt;

    // The recipient comes from the caller and not from the session store, so it applies to this
    // one payment only.
    record.recipient =
        recipientInfo ? std::optional<ApiRecipientInfo>(ApiRecipientInfo::from(*recipientInfo)) : std::nullopt;
}

// Called while a record is being built, so the fields are converted before the returned call is
// awaited.
std::optional<JsonObjectMap> PayRepositoryImpl::customer(const CustomerFields& customerFields) const {
    // An empty list still gives an (empty) customer object; only an absent list leaves it out.
    if (!customerFields) return std::nullopt;
    return customerFieldsMapper_->transform(*customerFields);
}

// `Record` is deduced from both the operation and the record, so a record of the wrong type for an
// operation does not compile. The parameters are taken by value because they must live in the
// coroutine's frame: it is suspended at its start and again during the request, when the caller's
// temporaries are gone. `this` is only a pointer in that frame, so the object itself must outlive
// the call.
template <typename Record>
PayRepository::Sale PayRepositoryImpl::post(Operation<Record> operation, Record record, Recipient recipientInfo) {
    // Has to happen before the next line, which moves the record into the operation.
    addMetadata(record, recipientInfo);
    // shared_ptr has no ->* operator, so it is dereferenced first and .* then selects the
    // operation. The parentheses around that are needed because a function call binds tighter than
    // .* does.
    Response<ApiSaleResponse> answer = co_await ((*dataSource_).*operation)(std::move(record));
    // Tested before data() is read. The error is wrapped again because the Response type changes
    // from ApiSaleResponse to SaleResponse; the mapper does not run on this path.
    if (const ResponseError* error = answer.errorOrNull()) {
        Response<SaleResponse> failed(*error);
        co_return failed;
    }
    Response<SaleResponse> converted = Response<SaleResponse>::success(saleResponseMapper_->transform(answer.data()));
    co_return converted;
}

// Not a coroutine itself: it builds the record now and returns the awaitable of post().
// `customerFields` is needed only during that step, while `recipientInfo` is moved along because
// post() uses it later.
PayRepository::Sale PayRepositoryImpl::cardSale(std::string cvv, std::string pan, std::int32_t year,
                                                std::int32_t month, std::string cardHolder, bool saveCard,
                                                CustomerFields customerFields, Recipient recipientInfo,
                                                std::optional<std::int32_t> storedCardType) {
    return post(&PaymentApiDataSource::cardSale,
                newCardRecord(std::move(cvv), std::move(pan), year, month, std::move(cardHolder), saveCard,
                              storedCardType, customer(customerFields)),
                std::move(recipientInfo));
}

// Goes through the same helper as cardSale(), so the two bodies stay alike; the operation passed
// to post() is the only difference.
PayRepository::Sale PayRepositoryImpl::cardAuth(std::string cvv, std::string pan, std::int32_t year,
                                                std::int32_t month, std::string cardHolder, bool saveCard,
                                                CustomerFields customerFields, Recipient recipientInfo,
                                                std::optional<std::int32_t> storedCardType) {
    return post(&PaymentApiDataSource::cardAuth,
                newCardRecord(std::move(cvv), std::move(pan), year, month, std::move(cardHolder), saveCard,
                              storedCardType, customer(customerFields)),
                std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::savedCardSale(std::string cvv, std::int64_t accountId,
                                                     CustomerFields customerFields, Recipient recipientInfo) {
    return post(&PaymentApiDataSource::savedCardSale,
                savedCardRecord(std::move(cvv), accountId, customer(customerFields)), std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::savedCardAuth(std::string cvv, std::int64_t accountId,
                                                     CustomerFields customerFields, Recipient recipientInfo) {
    return post(&PaymentApiDataSource::savedCardAuth,
                savedCardRecord(std::move(cvv), accountId, customer(customerFields)), std::move(recipientInfo));
}

// Does not use newCardRecord(), because ApiCardVerify takes no save flag. The null recipient
// leaves only that key absent; payment id, receipt data and recurring data are still added by
// post().
PayRepository::Sale PayRepositoryImpl::cardVerify(std::string cvv, std::string pan, std::int32_t year,
                                                  std::int32_t month, std::string cardHolder,
                                                  CustomerFields customerFields,
                                                  std::optional<std::int32_t> storedCardType) {
    ApiCardVerify card(std::move(cvv), std::move(pan), year, month, std::move(cardHolder), storedCardType);
    return post(&PaymentApiDataSource::cardVerify, ApiCardVerifyRequest(std::move(card), customer(customerFields)),
                Recipient());
}

// The payment metadata is added here as well, because this call also goes through post(), though
// with a null recipient.
PayRepository::Sale PayRepositoryImpl::cardTokenize(std::string pan, std::int32_t year, std::int32_t month,
                                                    std::string cardHolder, CustomerFields customerFields) {
    // Storing a card never sends its security code.
    ApiCardTokenize card(std::nullopt, std::move(pan), year, month, std::move(cardHolder));
    return post(&PaymentApiDataSource::cardTokenize,
                ApiCardTokenizeRequest(std::move(card), customer(customerFields)), Recipient());
}

PayRepository::Sale PayRepositoryImpl::cardTokenSale(std::string cvv, std::optional<std::string> token,
                                                     CustomerFields customerFields, Recipient recipientInfo) {
    return post(&PaymentApiDataSource::cardTokenSale,
                cardTokenRecord(std::move(cvv), std::move(token), customer(customerFields)), std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::cardTokenAuth(std::string cvv, std::optional<std::string> token,
                                                     CustomerFields customerFields, Recipient recipientInfo) {
    return post(&PaymentApiDataSource::cardTokenAuth,
                cardTokenRecord(std::move(cvv), std::move(token), customer(customerFields)), std::move(recipientInfo));
}

// The record type named here has to be the one that the operation accepts, otherwise the deduction
// in post() fails to compile.
PayRepository::Sale PayRepositoryImpl::gpaySale(std::string merchantId, std::string token,
                                                GooglePayEnvironment environment, CustomerFields customerFields,
                                                Recipient recipientInfo) {
    return post(&PaymentApiDataSource::gpaySale,
                googlePayRecord<ApiGooglePaySaleRequest>(std::move(merchantId), std::move(token), environment,
                                                         customer(customerFields)),
                std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::gpayAuth(std::string merchantId, std::string token,
                                                GooglePayEnvironment environment, CustomerFields customerFields,
                                                Recipient recipientInfo) {
    return post(&PaymentApiDataSource::gpayAuth,
                googlePayRecord<ApiGooglePayAuthRequest>(std::move(merchantId), std::move(token), environment,
                                                         customer(customerFields)),
                std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::gpayVerify(std::string merchantId, std::string token,
                                                  GooglePayEnvironment environment, CustomerFields customerFields) {
    return post(&PaymentApiDataSource::gpayVerify,
                googlePayRecord<ApiGooglePayVerifyRequest>(std::move(merchantId), std::move(token), environment,
                                                           customer(customerFields)),
                Recipient());
}

// Needs no shared helper: the record takes just the token and the customer data, and each Apple
// Pay call has a record type of its own.
PayRepository::Sale PayRepositoryImpl::applePaySale(std::string token, CustomerFields customerFields,
                                                    Recipient recipientInfo) {
    return post(&PaymentApiDataSource::applePaySale, ApiApplePaySaleRequest(std::move(token), customer(customerFields)),
                std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::applePayAuth(std::string token, CustomerFields customerFields,
                                                    Recipient recipientInfo) {
    return post(&PaymentApiDataSource::applePayAuth, ApiApplePayAuthRequest(std::move(token), customer(customerFields)),
                std::move(recipientInfo));
}

PayRepository::Sale PayRepositoryImpl::applePayVerify(std::string token, CustomerFields customerFields) {
    return post(&PaymentApiDataSource::applePayVerify,
                ApiApplePayVerifyRequest(std::move(token), customer(customerFields)), Recipient());
}

}  // namespace tazu::core
