/*
 * Decodes the mock answers with the library's Json reader and checks that the results can be used
 * further on. One test pairs eleven samples with the record type of their call, a second
 * spot-checks values after decoding, and a third sends the two init answers that list methods
 * through InitResponseMapper and asks the mapped card method to recognise test numbers. Fatal
 * assertions guard each decoded result, so a failed read ends the test instead of reaching a
 * dereference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsResponse.h"
#include "TazuCore/data/source/network/entities/init/ApiInitResponse.h"
#include "TazuCore/data/source/network/entities/sale/ApiSaleResponse.h"
#include "TazuCore/data/source/network/entities/status/ApiStatusResponse.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/manager/CardTypesManager.h"
#include "TazuCore/mappers/init/InitResponseMapper.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core::mock::response {
namespace {

// Mock mode reads its samples with the same records as the provider's answers, so each must
// read into the record of the call it stands for.
template <typename R>
std::string readError(std::string_view text) {
    // Success becomes an empty string, so the caller compares with "" and a mismatch prints the
    // reader's own message instead of a bare false.
    const auto result = Json().decodeFromString<R>(text);
    return result.ok() ? std::string() : result.error().message;
}

TEST(MockResponses, EverySampleReadsIntoTheRecordOfItsCall) {
    struct Row {
        std::string_view name;
        std::string_view text;
        std::function<std::string(std::string_view)> read;
    };
    // The readError instantiations share one signature whatever record they decode, which lets
    // samples of four record types sit in one table. A new sample needs a row here to be covered
    // by this test.
    const std::vector<Row> rows{
        {"InitJson", InitJson, readError<ApiInitResponse>},
        {"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll, readError<ApiInitResponse>},
        {"InitWithPayment", InitWithPayment, readError<ApiInitResponse>},
        {"CardPaymentCreateSuccess", CardPaymentCreateSuccess, readError<ApiSaleResponse>},
        {"CardPaymentStatusProcessing", CardPaymentStatusProcessing, readError<ApiStatusResponse>},
        {"CardPaymentStatusSuccess", CardPaymentStatusSuccess, readError<ApiStatusResponse>},
        {"CardPaymentStatusDecline", CardPaymentStatusDecline, readError<ApiStatusResponse>},
        {"CardPaymentStatusAwaitingClarification", CardPaymentStatusAwaitingClarification,
         readError<ApiStatusResponse>},
        {"CardPaymentStatusAwaiting3dsResult", CardPaymentStatusAwaiting3dsResult, readError<ApiStatusResponse>},
        {"CardPaymentStatusAwaiting3dsResultCascading", CardPaymentStatusAwaiting3dsResultCascading,
         readError<ApiStatusResponse>},
        {"SendClarificationSuccess", SendClarificationSuccess, readError<ApiSendClarificationFieldsResponse>},
    };
    // A non-fatal check keeps the loop going, so one run names all samples that fail to decode.
    for (const auto& row : rows) EXPECT_EQ(row.read(row.text), "") << row.name;
}

TEST(MockResponses, SamplesReadWithTheirContent) {
    const Json json;
    const auto init = json.decodeFromString<ApiInitResponse>(InitJson);
    ASSERT_TRUE(init.ok());
    ASSERT_TRUE(init->paymentMethods && init->savedAccounts);
    EXPECT_EQ(init->paymentMethods->size(), 3u);
    EXPECT_EQ(init->savedAccounts->size(), 2u);
    // The card method is looked up by its id, the key "1", not by position. The count of 22 has to
    // follow any change to the brand list in the sample.
    EXPECT_EQ(init->paymentMethods->get("1")->cardTypes->size(), 22u);

    const auto withPayment = json.decodeFromString<ApiInitResponse>(InitWithPayment);
    ASSERT_TRUE(withPayment.ok() && withPayment->payment);
    EXPECT_EQ(withPayment->payment->status, "processing");
    // The sample leaves the key out, and an absent key must read as an empty optional rather than
    // fail the decoding.
    EXPECT_EQ(withPayment->paymentMethods, std::nullopt);

    const auto threeDs = json.decodeFromString<ApiStatusResponse>(CardPaymentStatusAwaiting3dsResultCascading);
    ASSERT_TRUE(threeDs.ok() && threeDs->payment && threeDs->payment->acs);
    EXPECT_TRUE(threeDs->payment->acs->termUrl.has_value());
    EXPECT_EQ(threeDs->payment->cascadingWithRedirect, true);

    const auto sale = json.decodeFromString<ApiSaleResponse>(CardPaymentCreateSuccess);
    ASSERT_TRUE(sale.ok() && sale->request && sale->request->general);
    // The sample holds the id as the JSON number 627 while the record exposes text, so this also
    // covers the conversion from number to string.
    EXPECT_EQ(sale->request->general->projectId, "627");
}

// A mock new-card payment gets past the card form: the usual test numbers are recognised by the
// card method and their brands are among the ones the answer accepts.
TEST(MockResponses, CardMethodAcceptsTheUsualTestNumbers) {
    // One reader is shared by the two mappers that take it and by the decoding in the loop below.
    auto json = std::make_shared<const Json>();
    const InitResponseMapper mapper(
        std::make_shared<const PaymentMapper>(json, std::make_shared<const ValidatorMapper>()),
        std::make_shared<const InitResponseTranslationsMapper>(json),
        std::make_shared<const InitPaymentSavedAccountsMapper>());
    for (const auto& [name, text] :
         {std::pair{"InitJson", InitJson}, std::pair{"InitWithCustomerFieldsAll", InitWithCustomerFieldsAll}}) {
        SCOPED_TRACE(name);
        const auto api = json->decodeFromString<ApiInitResponse>(text);
        ASSERT_TRUE(api.ok());
        const auto init = mapper.transform(*api);
        const auto card = std::find_if(init.paymentMethods.begin(), init.paymentMethods.end(),
                                       [](const auto& method) { return method->code == "card"; });
        // The iterator is dereferenced from here on, so a missing card method has to stop the
        // test.
        ASSERT_NE(card, init.paymentMethods.end());
        ASSERT_TRUE((*card)->cardTypesManager);
        const auto& accepted = (*card)->availableCardTypes;
        for (const auto& [number, brand] : {std::pair{"4111111111111111", "visa"},
                                            std::pair{"5555555555554444", "mastercard"},
                                            std::pair{"4000000000000002", "visa"}}) {
            SCOPED_TRACE(number);
            const auto recognised = (*card)->cardTypesManager->search(number);
            ASSERT_TRUE(recognised);
            EXPECT_EQ(recognised->code, brand);
            // Recognition and acceptance come from separate parts of the answer: the manager names
            // the brand, and availableCardTypes must list it as well.
            EXPECT_NE(std::find(accepted.begin(), accepted.end(), brand), accepted.end());
        }
    }
}

}  // namespace
}  // namespace tazu::core::mock::response
