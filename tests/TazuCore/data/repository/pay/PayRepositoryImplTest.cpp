/*
 * Runs a table of payment operations through the repository and compares each posted JSON body
 * with an expected text. A body is put together from metadata read out of the session store, a
 * recipient where the operation takes one, the members of the operation's own record and the
 * customer fields, in that order. Table entries hide the differing argument lists behind one
 * callable, so a loop can treat them alike. The fixture scripts a success answer before each test;
 * payment data has to be stored before a call for it to show up in the body.
 */
#include "TazuCore/data/repository/pay/PayRepositoryImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakePaymentApiDataSource;
using testing::runToEnd;
using CustomerFields = PayRepository::CustomerFields;
using Recipient = PayRepository::Recipient;

// One payment operation: how to call it, whether it carries a recipient, and the members its own
// record writes ahead of "customer".
struct PayCase {
    // Has to match the name the fake records for the call; it also labels failures.
    std::string operation;
    // False for the verify and tokenize entries, whose callables ignore the recipient they are
    // handed.
    bool sendsRecipient;
    // Takes the repository as an argument instead of capturing one, so the same table also runs
    // against a repository over a failing data source.
    std::function<PayRepository::Sale(PayRepository&, CustomerFields, Recipient)> call;
    // A fragment without outer braces or edge commas, so a test can place other members before and
    // after it.
    std::string ownMembers;
};

const std::string kPan = "4111111111111111";

// Argument values differ from entry to entry, so a call that ended up in another operation's
// record would post a different body. Optional arguments appear both set and unset, to show that
// an unset one leaves its key out. A new entry has to list its members in the order the record
// writes them, since whole texts are compared.
std::vector<PayCase> payCases() {
    return {
        {"cardSale", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             return r.cardSale("123", kPan, 2030, 12, "ANN LEE", true, std::move(c), std::move(p), 1);
         },
         R"("card":{"cvv":"123","pan":"4111111111111111","year":2030,"month":12,"card_holder":"ANN LEE",)"
         R"("save":true,"stored_card_type":1})"},
        {"cardAuth", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             // No stored card type is given, so its key must be missing and not written as null.
             // The save flag is written even though it is false.
             return r.cardAuth("456", kPan, 2031, 1, "BO LI", false, std::move(c), std::move(p), std::nullopt);
         },
         R"("card":{"cvv":"456","pan":"4111111111111111","year":2031,"month":1,"card_holder":"BO LI","save":false})"},
        {"savedCardSale", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             // The id is 2^53 + 1 and has to stay an exact 64-bit integer; as a double it would
             // turn into 9007199254740992.
             return r.savedCardSale("321", 9007199254740993, std::move(c), std::move(p));
         },
         R"("card":{"cvv":"321","id":9007199254740993})"},
        {"savedCardAuth", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             // An empty cvv and a negative id are passed on as they are: the repository does not
             // check these values.
             return r.savedCardAuth("", -4, std::move(c), std::move(p));
         },
         R"("card":{"cvv":"","id":-4})"},
        {"cardVerify", false,
         [](PayRepository& r, CustomerFields c, Recipient) {
             // This operation has no save argument, and the body has no save key either.
             return r.cardVerify("789", kPan, 2029, 6, "CY DO", std::move(c), 2);
         },
         R"("card":{"cvv":"789","pan":"4111111111111111","year":2029,"month":6,"card_holder":"CY DO",)"
         R"("stored_card_type":2})"},
        {"cardTokenize", false,
         [](PayRepository& r, CustomerFields c, Recipient) {
             // Neither a cvv nor a stored card type is posted for this operation.
             return r.cardTokenize(kPan, 2032, 7, "DI EM", std::move(c));
         },
         R"("card":{"pan":"4111111111111111","year":2032,"month":7,"card_holder":"DI EM"})"},
        {"cardTokenSale", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             return r.cardTokenSale("555", "tok-1", std::move(c), std::move(p));
         },
         R"("card":{"cvv":"555","account_token":"tok-1"})"},
        {"cardTokenAuth", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             // Without an account token the card object holds the cvv alone.
             return r.cardTokenAuth("666", std::nullopt, std::move(c), std::move(p));
         },
         R"("card":{"cvv":"666"})"},
        {"gpaySale", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             // The environment is an enum here but a lower-case text in the body: Prod is written
             // as prod, and Test as test in the next entry.
             return r.gpaySale("m-1", "gp-1", GooglePayEnvironment::Prod, std::move(c), std::move(p));
         },
         R"("google_merchant_id":"m-1","token":"gp-1","environment":"prod")"},
        {"gpayAuth", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             return r.gpayAuth("m-2", "gp-2", GooglePayEnvironment::Test, std::move(c), std::move(p));
         },
         R"("google_merchant_id":"m-2","token":"gp-2","environment":"test")"},
        {"gpayVerify", false,
         [](PayRepository& r, CustomerFields c, Recipient) {
             return r.gpayVerify("m-3", "gp-3", GooglePayEnvironment::Prod, std::move(c));
         },
         R"("google_merchant_id":"m-3","token":"gp-3","environment":"prod")"},
        {"applePaySale", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             // The token is the only member of its own; the merchant id and environment of the
             // gpay entries have no counterpart here.
             return r.applePaySale("ap-1", std::move(c), std::move(p));
         },
         R"("token":"ap-1")"},
        {"applePayAuth", true,
         [](PayRepository& r, CustomerFields c, Recipient p) {
             return r.applePayAuth("ap-2", std::move(c), std::move(p));
         },
         R"("token":"ap-2")"},
        {"applePayVerify", false,
         [](PayRepository& r, CustomerFields c, Recipient) { return r.applePayVerify("ap-3", std::move(c)); },
         R"("token":"ap-3")"},
    };
}

// The ids are nested here, with the request id outside and the project and payment ids one level
// deeper, while the converted response holds them side by side. The values are repeated in the
// test of the conversion, so change both together.
ApiSaleResponse saleAnswer() {
    ApiSaleResponse answer(
        ApiSaleRequestResponseObject{"req-1", ApiSaleGeneralResponseObject{"77", "P-1"}}, ApiAcsReturnUrl{"https://r"});
    answer.status = "success";
    return answer;
}

class PayRepositoryImplTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePaymentApiDataSource> api = std::make_shared<FakePaymentApiDataSource>();
    std::shared_ptr<SessionRepository> session =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    // Calls a member function during initialisation, which works because api and session are
    // declared above and are already built. Moving this line above them would hand over members
    // that do not exist yet.
    std::unique_ptr<PayRepositoryImpl> repository = over(api);

    // The data source can be swapped, but the repository still uses the fixture's session, so
    // stored payment data applies to it as well.
    std::unique_ptr<PayRepositoryImpl> over(std::shared_ptr<FakePaymentApiDataSource> dataSource) {
        return std::make_unique<PayRepositoryImpl>(std::move(dataSource), session,
                                                   std::make_shared<const MapFromCustomerFieldsMapper>(),
                                                   std::make_shared<const SaleResponseMapper>(),
                                                   std::make_shared<const ApiRecurrentInfoMapper>());
    }

    // One answer is scripted for the whole table, which lets a test loop over the operations
    // without preparing each of them.
    void SetUp() override { api->answerEverySale(Response<ApiSaleResponse>::success(saleAnswer())); }

    // Supplies what the metadata is made from: payment id, receipt and recurrence. Without this
    // step a body carries none of these keys.
    void storePaymentAndRecurrence() {
        auto info = PaymentInfo::create(77, "P-1", 1000, "EUR");
        info->receiptData = "rcpt";
        session->setPaymentInfo(info);
        session->setRecurrentInfo(std::make_shared<const RecurrentInfo>(true, "R"));
    }

    // Runs one case and gives the body its operation posted, after checking that exactly that
    // data-source operation was called once and the answer came back converted.
    std::string bodyOf(const PayCase& c, CustomerFields customer, Recipient recipient) {
        // The fake is shared by all cases of a loop, so older calls are removed to make index 0
        // this case's call.
        api->calls.clear();
        auto result = runToEnd(c.call(*repository, std::move(customer), std::move(recipient)));
        EXPECT_EQ(api->calls.size(), 1u) << c.operation;
        // EXPECT does not leave the function, so this guard keeps calls[0] from being read out of
        // range. The empty text returned here then fails the caller's comparison too.
        if (api->calls.size() != 1) return {};
        EXPECT_EQ(api->calls[0].operation, c.operation);
        EXPECT_TRUE(result && result->isSuccess()) << c.operation;
        return api->calls[0].body;
    }
};

TEST_F(PayRepositoryImplTest, EachOperationPostsItsRecordWithTheStoredMetadataAndTheRecipient) {
    storePaymentAndRecurrence();
    // This fragment and the recipient one end in a comma because more members follow, while the
    // customer part brings its own leading comma. An operation without a recipient can therefore
    // skip that fragment and still give valid JSON.
    const std::string metadata =
        R"("payment_id":"P-1","receipt_data":"rcpt","recurring":{"register":true,"type":"R"},)";
    const std::string recipientMembers =
        R"("recipient":{"wallet_owner":"Ann","pan":"5555000011112222","city":"Oslo"},)";
    // Four of the seven values are absent and must leave no key, so the object shows wallet_owner,
    // pan and city only.
    const auto recipient = std::make_shared<const RecipientInfo>("Ann", std::nullopt, std::nullopt, "5555000011112222",
                                                                 std::nullopt, std::nullopt, "Oslo");
    const CustomerFields customer = std::vector{CustomerFieldValue::fromNameWithValue("email", "a@b.c")};

    for (const auto& c : payCases()) {
        const std::string expected = "{" + metadata + (c.sendsRecipient ? recipientMembers : "") + c.ownMembers +
                                     R"(,"customer":{"email":"a@b.c"}})";
        // The recipient is handed to each case, but it may appear only where sendsRecipient is
        // true.
        EXPECT_EQ(bodyOf(c, customer, recipient), expected) << c.operation;
    }
}

TEST_F(PayRepositoryImplTest, WithoutStoredPaymentCustomerOrRecipientNoMetadataKeyIsWritten) {
    for (const auto& c : payCases()) {
        // With nothing stored or passed, the record's own members are the whole body: for
        // applePaySale that is {"token":"ap-1"}.
        EXPECT_EQ(bodyOf(c, std::nullopt, nullptr), "{" + c.ownMembers + "}") << c.operation;
    }
}

TEST_F(PayRepositoryImplTest, AnEmptyCustomerListWritesAnEmptyCustomerAndAbsentReceiptStaysOut) {
    // No receipt is given and no recurrence is stored, so payment_id is the single metadata key.
    session->setPaymentInfo(PaymentInfo::create(77, "P-9", 1000, "EUR"));
    for (const auto& c : payCases()) {
        // A list that is present but empty is not the same as nullopt: it writes "customer":{},
        // while nullopt in the test before leaves the key out.
        EXPECT_EQ(bodyOf(c, std::vector<std::shared_ptr<const CustomerFieldValue>>{}, nullptr),
                  R"({"payment_id":"P-9",)" + c.ownMembers + R"(,"customer":{}})")
            << c.operation;
    }
}

TEST_F(PayRepositoryImplTest, TheAnswerIsConverted) {
    // One operation is enough to check the converted values, since bodyOf already checks that each
    // case of the table comes back as a success.
    const auto result = runToEnd(repository->applePaySale("ap", std::nullopt, nullptr));
    ASSERT_TRUE(result && result->isSuccess());
    const SaleResponse& sale = result->data();
    EXPECT_EQ(sale.status, "success");
    EXPECT_EQ(sale.requestId, "req-1");
    EXPECT_EQ(sale.projectId, "77");
    EXPECT_EQ(sale.paymentId, "P-1");
    ASSERT_NE(sale.acsReturnUrl, nullptr);
    EXPECT_EQ(sale.acsReturnUrl->returnUrl, "https://r");
}

TEST_F(PayRepositoryImplTest, AFailedCallComesBackAsTheSameError) {
    // One network error with a text and one general error built without one, so that kind,
    // exception and message each differ between the two rounds.
    const std::vector<ResponseError> errors{
        ResponseError::network(std::make_shared<const NetworkIsNotAvailableException>(), "offline"),
        ResponseError::general(std::make_shared<const ServerApiException>("refused", nullptr)),
    };
    for (const auto& error : errors) {
        auto failing = std::make_shared<FakePaymentApiDataSource>();
        failing->answerEverySale(Response<ApiSaleResponse>(error));
        // SetUp has already scripted success on the fixture's own fake, so the failure needs a
        // separate fake and repository.
        auto failingRepository = over(failing);
        for (const auto& c : payCases()) {
            const auto result = runToEnd(c.call(*failingRepository, std::nullopt, nullptr));
            ASSERT_TRUE(result && result->isError()) << c.operation;
            EXPECT_EQ(result->error().kind(), error.kind()) << c.operation;
            // The pointers must be equal: the error is handed on with its exception object, not
            // wrapped or rebuilt.
            EXPECT_EQ(result->error().exception(), error.exception()) << c.operation;
            EXPECT_EQ(result->error().message(), error.message()) << c.operation;
        }
    }
}

TEST_F(PayRepositoryImplTest, MetadataReplacesWhatTheRecordHeldAndIsReadFromTheStoreEachTime) {
    ApiCardSaleRequest record;
    // Old values are put in first while the session is still empty. addMetadata has to overwrite
    // them with nothing; if it merely skipped missing values, the stale texts would remain and the
    // body would not be {}.
    record.paymentId = "stale";
    record.receiptData = "stale";
    record.recurring = ApiRecurrentInfo();
    record.recipient = ApiRecipientInfo();
    repository->addMetadata(record, nullptr);
    EXPECT_EQ(Json().encodeToString(record), "{}");

    storePaymentAndRecurrence();
    // Changes the stored object in place through its shared pointer. The next addMetadata has to
    // write changed and not rcpt, which shows that the repository reads the store at call time and
    // keeps no copy from before.
    session->getPaymentInfo()->receiptData = "changed";
    repository->addMetadata(record, nullptr);
    EXPECT_EQ(Json().encodeToString(record),
              R"({"payment_id":"P-1","receipt_data":"changed","recurring":{"register":true,"type":"R"}})");
}

}  // namespace
}  // namespace tazu::core
