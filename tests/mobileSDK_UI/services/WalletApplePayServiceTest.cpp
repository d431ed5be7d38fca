/*
 * Drives the Apple Pay service through whole sheet sessions with a fake wallet in place of the
 * platform's. The service presents a request, the fake keeps the delegate it is handed, and the
 * test then calls didAuthorizePayment, completePayment and didFinish in the order a real session
 * would. Results arrive through the service's callback and are stored as short strings, so a test
 * can compare the whole sequence of outcomes at once.
 */
#include "mobileSDK_UI/services/WalletApplePayService.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/mobileSDK_UI/root/RootFakes.h"

namespace mobileSDK_UI {
namespace {

// A wallet whose sheet the test plays: it records what was presented and holds the delegate,
// so the test can authorise, answer and close like a customer and the wallet would.
class ScriptedWallet final : public platform::WalletProvider {
public:
    bool canPay = true;
    bool showsSheet = true;
    std::vector<platform::WalletPaymentRequest> presented;
    // Not owned, and null until the first present, so a test has to present before it can play the
    // customer.
    platform::WalletSheetDelegate* delegate = nullptr;
    int dismissals = 0;

    bool canMakePayments(const std::vector<std::string>& networks) const override {
        // Says yes only for exactly the supported networks in their order, so a true answer also
        // shows that the service asked with the right list.
        return canPay && networks == supportedPaymentNetworks();
    }
    void present(const platform::WalletPaymentRequest& request, platform::WalletSheetDelegate& sheetDelegate,
                 std::function<void(bool)> done) override {
        presented.push_back(request);
        delegate = &sheetDelegate;
        // Answers before present returns, so a test can look at the results on its next line
        // without waiting.
        done(showsSheet);
    }
    void dismiss(std::function<void()> dismissed) override {
        ++dismissals;
        // Runs the callback at once, so whatever the service reports after the sheet is gone is
        // already recorded when didFinish returns.
        dismissed();
    }
};

std::string describe(const ApplePayResult& result) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, ApplePayResult::DidAuthorizePayment>) {
                return "authorized " + value.token;
            } else if constexpr (std::is_same_v<Case, ApplePayResult::FailToPresent>) {
                return "failToPresent";
            } else {
                return "canceled";
            }
        },
        result.value);
}

class WalletService : public ::testing::Test {
protected:
    WalletService() {
        options.merchantId = "merchant.example";
        // The amount is 12345 with two decimal places, which the request must show as "123.45".
        options.summaryData = {std::nullopt, "EUR", Decimal{12345, 2}};
        service.setOnApplePayResult([this](const ApplePayResult& result) { results.push_back(describe(result)); });
    }

    std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

    test::Options options;
    ScriptedWallet wallet;
    // Built on wallet, which therefore has to be declared before it: members are constructed in
    // declaration order.
    WalletApplePayService service{wallet};
    std::vector<std::string> results;
};

TEST_F(WalletService, BuildsTheRequestFromTheOptions) {
    auto request = makeWalletPaymentRequest(options);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->request.merchantIdentifier, "merchant.example");
    EXPECT_EQ(request->request.currencyCode, "EUR");
    EXPECT_EQ(request->request.countryCode, std::nullopt);
    EXPECT_TRUE(request->request.threeDSecureOnly);
    EXPECT_EQ(request->request.supportedNetworks, (std::vector<std::string>{"Visa", "MasterCard", "Maestro", "Amex"}));
    EXPECT_EQ(request->request.summaryItems, (std::vector<platform::WalletSummaryItem>{{"payment-1", "123.45"}}));

    // An empty description counts as none, so the label stays "payment-1" and does not become
    // blank.
    options.walletDescription = "";
    EXPECT_EQ(makeWalletPaymentRequest(options)->request.summaryItems.front().label, "payment-1");
    options.walletDescription = "Coffee";
    options.countryCode = "DE";
    EXPECT_EQ(makeWalletPaymentRequest(options)->request.summaryItems.front().label, "Coffee");
    EXPECT_EQ(makeWalletPaymentRequest(options)->request.countryCode, "DE");

    // An empty merchant id still builds a request; only an absent one gives null.
    options.merchantId = "";
    EXPECT_EQ(makeWalletPaymentRequest(options)->request.merchantIdentifier, "");
    options.merchantId = std::nullopt;
    EXPECT_EQ(makeWalletPaymentRequest(options), nullptr);
}

TEST_F(WalletService, AnAuthorisedSheetIsAnsweredOnceAndItsEndReportsNothing) {
    ASSERT_TRUE(service.canMakePayments());
    service.present(service.makePaymentRequest(options));
    ASSERT_EQ(wallet.presented.size(), 1U);

    std::vector<bool> answers;
    // The bytes come out as the token's text, and the answer callback is held until
    // completePayment is called, which is what hasPaymentCompletion reports.
    wallet.delegate->didAuthorizePayment(bytes("{\"token\":\"abc\"}"), [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(results, (std::vector<std::string>{"authorized {\"token\":\"abc\"}"}));
    EXPECT_TRUE(service.hasPaymentCompletion());
    // The first call uses up the held callback, so the second finds nothing to answer.
    service.completePayment(true);
    service.completePayment(false);  // a later failure never reaches the answered sheet
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(service.hasPaymentCompletion());

    wallet.delegate->didFinish();
    // The service closes the sheet itself once the wallet says it has finished.
    EXPECT_EQ(wallet.dismissals, 1);
    EXPECT_EQ(results.size(), 1U) << "the end of an authorised sheet reports nothing";
}

TEST_F(WalletService, ClosingWithoutAuthorisingIsACancelAfterTheSheetIsGoneAndEachPresentationStartsAfresh) {
    service.present(service.makePaymentRequest(options));
    wallet.delegate->didAuthorizePayment(bytes("t1"), [](bool) {});
    service.completePayment(true);
    wallet.delegate->didFinish();

    // The authorisation of the first sheet must be forgotten here. If it carried over, closing
    // this sheet would look like the end of a paid one and "canceled" would be missing.
    service.present(service.makePaymentRequest(options));
    wallet.delegate->didFinish();
    EXPECT_EQ(results, (std::vector<std::string>{"authorized t1", "canceled"}));
}

TEST_F(WalletService, ASheetThatCannotShowOrAWalletlessDeviceFailsToPresent) {
    wallet.showsSheet = false;
    service.present(service.makePaymentRequest(options));
    // A null request, which is what building one gives without a merchant id, is reported like a
    // sheet that does not show.
    service.present(nullptr);
    EXPECT_EQ(results, (std::vector<std::string>{"failToPresent", "failToPresent"}));

    wallet.canPay = false;
    EXPECT_FALSE(service.canMakePayments());
    WalletApplePayService none(platform::noWallet());
    EXPECT_FALSE(none.canMakePayments());
}

TEST_F(WalletService, ATokenThatIsNotTextIsAnErrorNotAMangledToken) {
    service.present(service.makePaymentRequest(options));
    std::vector<bool> answers;
    // None of these byte sequences is valid UTF-8, and each is malformed in its own way. One
    // presentation serves for all four, as a refused token does not end it.
    for (const auto& token : std::vector<std::vector<std::uint8_t>>{{0xff, 0xfe}, {0xc3}, {0xed, 0xa0, 0x80}, {0xc0, 0xaf}}) {
        wallet.delegate->didAuthorizePayment(token, [&](bool ok) { answers.push_back(ok); });
    }
    // The sheet is refused at once, without waiting for completePayment, which is why no
    // completion is pending afterwards.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(results, (std::vector<std::string>(4, "failToPresent")));
    EXPECT_FALSE(service.hasPaymentCompletion());
}

}  // namespace
}  // namespace mobileSDK_UI
