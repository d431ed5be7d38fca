/*
 * Pins down which pay requests accept their own data and what they expose to the code that pays
 * with them. The validate tests are table driven: each row holds inputs and the expected verdict,
 * and related request classes are run against the same rows so that their rules cannot drift
 * apart. The later tests cover the method code of each class, the optional fields, the unchanged
 * keeping of constructor arguments and the class relations that dispatch by type relies on.
 */
#include "TazuCore/domain/interactors/pay/PayRequest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/TazuCore/domain/interactors/pay/PayRequestSamples.h"

namespace tazu::core {
namespace {

using testing::cardDate;
using testing::kGoodPan;

// The card data of the requests that take a typed-in card.
struct CardRow {
    // More than a label for failure messages: the tokenize test picks the rows to skip by looking
    // for "cvv" in it.
    std::string what;
    std::string cvv;
    std::string pan;
    std::shared_ptr<const CardDate> expiryDate;
    std::string cardHolder;
    // No value and StoredCardType::None are different inputs here, and both have to pass.
    std::optional<StoredCardType> storedCardType;
    // The verdict expected from validate, identical for the three classes that take the whole row.
    bool valid;
};

// Passes every check, so a row that changes one field and then fails can blame that field alone.
CardRow goodCard(std::string what) {
    return {std::move(what), "123", kGoodPan, cardDate(12, 2030), "JOHN SMITH", std::nullopt, true};
}

// Rows that change one thing of a good card.
std::vector<CardRow> cardRows() {
    std::vector<CardRow> rows;
    // Starts from a fresh good card each time, so changes do not pile up from row to row. The
    // verdict is set after the change, which means the argument wins over anything the change does
    // to it.
    auto add = [&rows](std::string what, bool valid, const std::function<void(CardRow&)>& change) {
        CardRow row = goodCard(std::move(what));
        change(row);
        row.valid = valid;
        rows.push_back(row);
    };
    add("good card", true, [](CardRow&) {});
    add("cvv of 4 characters", true, [](CardRow& r) { r.cvv = "1234"; });
    // One above the limit of four; with the row before it, this fixes the boundary from both
    // sides.
    add("cvv of 5 characters", false, [](CardRow& r) { r.cvv = "12345"; });
    // A missing CVV is acceptable to the check; just a too long one is refused.
    add("empty cvv", true, [](CardRow& r) { r.cvv = ""; });
    // Four characters that take eight bytes: the limit counts characters, not bytes.
    add("cvv of 4 non-ASCII digits", true, [](CardRow& r) { r.cvv = "\u0661\u0662\u0663\u0664"; });
    // Each of these characters takes two UTF-16 units, so three make 6, above the limit of 4. The
    // row before has four characters of one unit each and passes, so the length is neither the
    // byte count nor the count of code points.
    add("cvv of 3 characters beyond the BMP (6 host units)", false,
        [](CardRow& r) { r.cvv = "\U0001F600\U0001F600\U0001F600"; });
    // Surrounding blanks are ignored for the check, though the request still keeps the number as
    // given.
    add("pan with blanks around", true, [](CardRow& r) { r.pan = "  " + kGoodPan + " "; });
    // With the blanks ignored nothing is left, so this counts as an empty number.
    add("pan of blanks only", false, [](CardRow& r) { r.pan = "   "; });
    add("empty pan", false, [](CardRow& r) { r.pan = ""; });
    // The Luhn sum of the good number is 8 + 14 + 8 = 30, a multiple of ten. Raising the last
    // digit from 1 to 2 makes it 31, so the number is refused.
    add("pan with a wrong check digit", false, [](CardRow& r) { r.pan = "4111111111111112"; });
    // Unlike the card number, the holder is not trimmed: one space is already a non-empty name.
    add("holder of one space", true, [](CardRow& r) { r.cardHolder = " "; });
    add("empty holder", false, [](CardRow& r) { r.cardHolder = ""; });
    // Month and year have to be positive and nothing more. There is no upper limit and no
    // comparison with today, so 13 and 99 pass while 0 and negative values fail in the rows below.
    add("month 13, year 99", true, [](CardRow& r) { r.expiryDate = cardDate(13, 99); });
    add("month 0", false, [](CardRow& r) { r.expiryDate = cardDate(0, 2030); });
    add("year 0", false, [](CardRow& r) { r.expiryDate = cardDate(12, 0); });
    add("negative month", false, [](CardRow& r) { r.expiryDate = cardDate(-1, 2030); });
    add("negative year", false, [](CardRow& r) { r.expiryDate = cardDate(1, -2030); });
    // A null date has to give false; validate must test the pointer before it reads month or year.
    add("no expiry date", false, [](CardRow& r) { r.expiryDate = nullptr; });
    // The stored-card type has no say in the verdict; these rows guard against a check being added
    // for some of its values.
    add("stored-card type NONE", true, [](CardRow& r) { r.storedCardType = StoredCardType::None; });
    add("stored-card type TYPE_0", true, [](CardRow& r) { r.storedCardType = StoredCardType::Type0; });
    add("stored-card type TYPE_6", true, [](CardRow& r) { r.storedCardType = StoredCardType::Type6; });
    return rows;
}

TEST(PayRequestValidate, RequestsWithATypedInCard) {
    struct Kind {
        std::string name;
        std::function<std::shared_ptr<const PayRequest>(const CardRow&)> make;
    };
    // Each maker turns the same row into another class. The save flag is true for the sale and
    // false for the authorisation, while the verification has none, and the expected verdict stays
    // the same.
    const std::vector<Kind> kinds{
        {"NewCardSaleRequest",
         [](const CardRow& r) {
             return std::make_shared<NewCardSaleRequest>(r.cvv, r.pan, r.expiryDate, r.cardHolder, true,
                                                         r.storedCardType);
         }},
        {"CardAuthRequest",
         [](const CardRow& r) {
             return std::make_shared<CardAuthRequest>(r.cvv, r.pan, r.expiryDate, r.cardHolder, false,
                                                      r.storedCardType);
         }},
        {"CardVerifyRequest",
         [](const CardRow& r) {
             return std::make_shared<CardVerifyRequest>(r.cvv, r.pan, r.expiryDate, r.cardHolder, r.storedCardType);
         }},
    };
    for (const auto& kind : kinds) {
        for (const auto& row : cardRows()) {
            // Names both the class and the row, since the 3 classes times 21 rows would otherwise
            // fail at one and the same line.
            SCOPED_TRACE(kind.name + ": " + row.what);
            EXPECT_EQ(kind.make(row)->validate(), row.valid);
        }
    }
}

TEST(PayRequestValidate, CardTokenizeRequestChecksTheCardButNeverACvv) {
    for (const auto& row : cardRows()) {
        // The tokenize request takes no CVV, so the CVV rows do not apply to it.
        if (row.what.find("cvv") != std::string::npos) continue;
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CardTokenizeRequest(row.pan, row.expiryDate, row.cardHolder).validate(), row.valid);
    }
}

TEST(PayRequestValidate, SavedCardRequests) {
    struct Row {
        std::string cvv;
        std::int64_t accountId;
        bool valid;
    };
    // The account id must be above zero: 1 and the largest 64-bit value pass, while 0, -7 and the
    // smallest value fail. The CVV follows the same limit as for a typed-in card, and an empty one
    // is allowed.
    const std::vector<Row> rows{
        {"123", 1, true},
        {"", 1, true},
        {"1234", std::numeric_limits<std::int64_t>::max(), true},
        {"12345", 1, false},
        {"123", 0, false},
        {"123", -7, false},
        {"123", std::numeric_limits<std::int64_t>::min(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("cvv '" + row.cvv + "', account " + std::to_string(row.accountId));
        EXPECT_EQ(SavedCardSaleRequest(row.cvv, row.accountId).validate(), row.valid);
        EXPECT_EQ(SavedCardAuthRequest(row.cvv, row.accountId).validate(), row.valid);
    }
}

TEST(PayRequestValidate, CardTokenRequestsCheckOnlyTheCvvLength) {
    struct Row {
        std::string cvv;
        bool valid;
    };
    // Five spaces fail, so blanks count towards the length and are not trimmed. "1" passes, so
    // there is no minimum length.
    const std::vector<Row> rows{{"", true}, {"1", true}, {"1234", true}, {"12345", false}, {"     ", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("cvv '" + row.cvv + "'");
        EXPECT_EQ(CardSaleTokenizeRequest(row.cvv).validate(), row.valid);
        EXPECT_EQ(CardAuthTokenizeRequest(row.cvv).validate(), row.valid);
    }
}

TEST(PayRequestValidate, ApplePayRequestsNeedAToken) {
    struct Row {
        std::string token;
        bool valid;
    };
    // A single space passes: the token has to be non-empty, and its content is neither trimmed nor
    // parsed.
    const std::vector<Row> rows{{"", false}, {" ", true}, {"{\"paymentData\":{}}", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE("token '" + row.token + "'");
        EXPECT_EQ(ApplePaySaleRequest(row.token).validate(), row.valid);
        EXPECT_EQ(ApplePayAuthRequest(row.token).validate(), row.valid);
        EXPECT_EQ(ApplePayVerifyRequest(row.token).validate(), row.valid);
    }
}

TEST(PayRequestValidate, GooglePayRequestsNeedAMerchantIdAndAToken) {
    struct Row {
        std::string merchantId;
        std::string token;
        GooglePayEnvironment environment;
        bool valid;
    };
    // Either part being empty is enough to fail, and the environment does not change the verdict.
    // Both environments appear with a full pair and with an empty merchant.
    const std::vector<Row> rows{
        {"m", "t", GooglePayEnvironment::Test, true}, {"m", "t", GooglePayEnvironment::Prod, true},
        {"", "t", GooglePayEnvironment::Test, false}, {"", "t", GooglePayEnvironment::Prod, false},
        {"m", "", GooglePayEnvironment::Test, false}, {"", "", GooglePayEnvironment::Prod, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("merchant '" + row.merchantId + "', token '" + row.token + "', " +
                     std::string(name(row.environment)));
        EXPECT_EQ(GooglePaySaleRequest(row.merchantId, row.token, row.environment).validate(), row.valid);
        EXPECT_EQ(GooglePayAuthRequest(row.merchantId, row.token, row.environment).validate(), row.valid);
        EXPECT_EQ(GooglePayVerifyRequest(row.merchantId, row.token, row.environment).validate(), row.valid);
    }
}

TEST(PayRequestValidate, ApsSaleNeedsAMethodCodeAndRestoreAlwaysPasses) {
    EXPECT_FALSE(ApsSaleRequest("").validate());
    EXPECT_TRUE(ApsSaleRequest("alipay").validate());
    EXPECT_TRUE(PaymentRestoreRequest().validate());
}

// Customer fields are the pay use case's business, checked against the payment method; a
// request's own check never looks at them nor at the recipient.
TEST(PayRequestValidate, CustomerFieldsAndRecipientDoNotTakePart) {
    // The entries are const, but that does not extend to what their pointer refers to, so the
    // request can still be changed in the loop.
    for (const auto& [className, request] : testing::oneOfEachPayRequest()) {
        SCOPED_TRACE(className);
        // Confirms the starting point first, so that a failure after the fields are set can be
        // blamed on them.
        ASSERT_TRUE(request->validate());
        // One empty value, one that is no address, and the same name twice: none of these may turn
        // the verdict to false.
        request->customerFields = PayRequest::CustomerFieldValues{
            std::make_shared<const CustomerFieldValue>("email", ""),
            std::make_shared<const CustomerFieldValue>("email", "not an address"),
        };
        EXPECT_TRUE(request->validate());
    }
    NewCardSaleRequest sale("123", kGoodPan, cardDate(1, 2030), "A", false, std::nullopt);
    sale.recipientInfo = std::make_shared<const RecipientInfo>();
    EXPECT_TRUE(sale.validate());
}

TEST(PayRequest, EachClassPaysWithItsMethodCode) {
    // The Apple Pay, Google Pay and card classes have fixed codes. The "alipay" entry is the
    // argument the sample was built with, and a restore request has an empty code.
    const std::map<std::string, std::string> expected{
        {"NewCardSaleRequest", "card"},
        {"CardAuthRequest", "card"},
        {"SavedCardSaleRequest", "card"},
        {"SavedCardAuthRequest", "card"},
        {"CardSaleTokenizeRequest", "card"},
        {"CardAuthTokenizeRequest", "card"},
        {"CardTokenizeRequest", "card"},
        {"CardVerifyRequest", "card"},
        {"ApplePaySaleRequest", "apple_pay_core"},
        {"ApplePayAuthRequest", "apple_pay_core"},
        {"ApplePayVerifyRequest", "apple_pay_core"},
        {"GooglePaySaleRequest", "google_pay_host"},
        {"GooglePayAuthRequest", "google_pay_host"},
        {"GooglePayVerifyRequest", "google_pay_host"},
        {"ApsSaleRequest", "alipay"},
        {"PaymentRestoreRequest", ""},
    };
    const auto requests = testing::oneOfEachPayRequest();
    // Fails when a class is added to the samples or to the table alone. A name that is missing
    // from the table would also fail below, because at() throws for an unknown key.
    ASSERT_EQ(requests.size(), expected.size());
    for (const auto& [className, request] : requests) {
        SCOPED_TRACE(className);
        EXPECT_EQ(request->paymentMethodCode, expected.at(className));
    }
}

TEST(PayRequest, CustomerFieldsAndRecipientStartAbsentAndKeepWhatIsSet) {
    for (const auto& [className, request] : testing::oneOfEachPayRequest()) {
        SCOPED_TRACE(className);
        EXPECT_FALSE(request->customerFields.has_value());
    }
    // One request from several families, built directly because the recipient is read through the
    // concrete class here.
    CardAuthRequest auth("1", kGoodPan, cardDate(1, 2030), "A", true, std::nullopt);
    SavedCardSaleRequest saved("1", 5);
    CardSaleTokenizeRequest token("1");
    ApplePayAuthRequest apple("t");
    GooglePaySaleRequest google("m", "t", GooglePayEnvironment::Prod);
    EXPECT_EQ(auth.recipientInfo, nullptr);
    EXPECT_EQ(saved.recipientInfo, nullptr);
    EXPECT_EQ(token.recipientInfo, nullptr);
    EXPECT_EQ(apple.recipientInfo, nullptr);
    EXPECT_EQ(google.recipientInfo, nullptr);

    // An empty list is a list: set, not folded into none.
    auth.customerFields = PayRequest::CustomerFieldValues{};
    // An optional that holds an empty list still has a value, so code that reads the fields can
    // tell "none given" from "given, but empty".
    EXPECT_TRUE(auth.customerFields.has_value());
    const auto recipient = std::make_shared<const RecipientInfo>("owner");
    google.recipientInfo = recipient;
    // Compares pointers: the request must hold the very object it was given, not an equal copy.
    EXPECT_EQ(google.recipientInfo, recipient);
}

TEST(PayRequest, ConstructorArgumentsAreKeptUnchanged) {
    // Month 13 and the padded strings below would show any trimming or correction made by a
    // constructor.
    const auto date = cardDate(13, 99);
    const NewCardSaleRequest sale(" 12 ", " " + kGoodPan, date, " holder ", true, StoredCardType::Type4);
    EXPECT_EQ(sale.cvv, " 12 ");
    // The leading blank must survive. Validation looks past it, but the stored number is left as
    // it came, so a user of this field gets the blank too.
    EXPECT_EQ(sale.pan, " " + kGoodPan);
    // The same date object, since shared pointers compare by address.
    EXPECT_EQ(sale.expiryDate, date);
    EXPECT_EQ(sale.cardHolder, " holder ");
    EXPECT_TRUE(sale.saveCard);
    EXPECT_EQ(sale.storedCardType, StoredCardType::Type4);

    const GooglePayVerifyRequest google("m-1", "tok", GooglePayEnvironment::Prod);
    EXPECT_EQ(google.merchantId, "m-1");
    EXPECT_EQ(google.token, "tok");
    EXPECT_EQ(google.environment, GooglePayEnvironment::Prod);

    const ApsSaleRequest aps("paypal");
    // The method code of this class is the constructor argument itself, not a constant as for
    // cards.
    EXPECT_EQ(aps.methodCode, "paypal");
}

// The pay use case picks the call by the concrete class: a sale must never be taken for an
// authorisation, nor a saved-card or token request for the other kind.
TEST(PayRequest, SaleAndAuthorisationAreDistinctClasses) {
    // Held through the base type, as a use case would receive it, so the casts below depend on the
    // real class of the object.
    const std::shared_ptr<const PayRequest> auth =
        std::make_shared<CardAuthRequest>("1", kGoodPan, cardDate(1, 2030), "A", true, std::nullopt);
    const std::shared_ptr<const PayRequest> savedAuth = std::make_shared<SavedCardAuthRequest>("1", 1);
    const std::shared_ptr<const PayRequest> tokenAuth = std::make_shared<CardAuthTokenizeRequest>("1");
    // A cast to a class that the object does not derive from gives null. If the authorisation ever
    // inherited from the sale, this cast would succeed and a type-based choice that tests for a
    // sale first would charge the card.
    EXPECT_EQ(dynamic_cast<const NewCardSaleRequest*>(auth.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const SavedCardSaleRequest*>(savedAuth.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const CardSaleTokenizeRequest*>(tokenAuth.get()), nullptr);
    // The authorisation is still a CardPayRequest, so code that needs just the shared card data
    // can handle it without knowing the exact kind.
    EXPECT_NE(dynamic_cast<const CardPayRequest*>(auth.get()), nullptr);
}

}  // namespace
}  // namespace tazu::core
