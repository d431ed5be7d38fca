/*
 * Checks the two screens that show a web page during a payment, 3-D Secure and APS, together with
 * the address comparison isAtOrUnder. The screen tests put a RootState into a FakeRoot, attach a
 * view model with setParentViewModel, call it as the web view or the customer would (pageFinished,
 * rendererEnded, close) and compare the strings gathered in root.intents, so the order and the
 * number of intents count too. The picture tests at the end render whole screens with a fake web
 * view and hand in states such as isLoading and loadFailed as properties.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QSignalSpy>

#include "mobileSDK_UI/screens/aps/ApsScreenViewModel.h"
#include "mobileSDK_UI/screens/common/PageAddress.h"
#include "mobileSDK_UI/screens/threeDSecure/ThreeDSecureScreenViewModel.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"

namespace mobileSDK_UI::test {
namespace {

TEST(PageAddress, InsideMeansSameOriginAndThePathOrBelowIt) {
    struct Row {
        const char* url;
        const char* base;
        bool expected;
    };
    // A base without a path covers its whole origin. A base without scheme and host covers
    // nothing, so the last row is false although its url is a good one.
    const Row rows[] = {
        {"https://pay.example/aps/form", "https://pay.example/aps", true},
        {"https://pay.example/aps", "https://pay.example/aps", true},
        {"https://pay.example/aps/", "https://pay.example/aps", true},
        {"https://pay.example/aps?step=2#top", "https://pay.example/aps?session=1", true},
        {"https://pay.example/aps/form", "https://pay.example/aps/", true},
        {"https://pay.example/anything", "https://pay.example", true},
        {"https://PAY.example:443/aps/x", "https://pay.example/aps", true},
        // A plain text prefix is not enough.
        {"https://pay.example/apsx", "https://pay.example/aps", false},
        {"https://pay.example.evil.test/aps", "https://pay.example", false},
        {"https://pay.example:8443/aps", "https://pay.example/aps", false},
        {"http://pay.example/aps", "https://pay.example/aps", false},
        {"https://merchant.example/done?from=https://pay.example/aps", "https://pay.example/aps", false},
        {"https://pay.example/APS", "https://pay.example/aps", false},
        {"about:blank", "https://pay.example/aps", false},
        {"https://pay.example/aps", "not an address", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isAtOrUnder(QUrl(QString::fromUtf8(row.url)), QUrl(QString::fromUtf8(row.base))), row.expected)
            << row.url << " under " << row.base;
    }
}

// The state shares the page with the caller through the shared_ptr, so a test that keeps its own
// pointer still reaches the same page object.
RootState withPage(std::shared_ptr<const ThreeDSecurePage> page) {
    RootState state;
    state.threeDSecurePageState = ThreeDSecurePageState{std::move(page), false};
    return state;
}

// hidesPage follows the page type alone, so it must give the same answer before and after a load.
// The empty QVariant stands for a finished load whose address is not known: nothing is sent for
// it, yet the frictionless page stays hidden.
TEST(ThreeDSecureScreen, EveryKnownFinishedAddressIsSentAndOnlyAFrictionlessPageHides) {
    struct Row {
        std::optional<ThreeDSecurePageType> type;
        QVariant url;
        bool hides;
        std::vector<std::string> sent;
    };
    const std::vector<Row> rows{
        {ThreeDSecurePageType::ThreeDs1, QStringLiteral("https://acs.example/1"), false, {"threeDSecure(https://acs.example/1)"}},
        {ThreeDSecurePageType::ThreeDs2Challenge, QStringLiteral("https://acs.example/2"), false,
         {"threeDSecure(https://acs.example/2)"}},
        {ThreeDSecurePageType::ThreeDs2Frictionless, QStringLiteral("https://acs.example/3"), true,
         {"threeDSecure(https://acs.example/3)"}},
        {std::nullopt, QStringLiteral("https://acs.example/4"), false, {"threeDSecure(https://acs.example/4)"}},
        {ThreeDSecurePageType::ThreeDs2Frictionless, QVariant(), true, {}},
    };
    // A new root and a new model for each row keep the intents of one row out of the comparison of
    // the next.
    for (const auto& row : rows) {
        auto page = std::make_shared<ScreenPage>();
        page->pageType = row.type;
        FakeRoot root(withPage(page));
        ThreeDSecureScreenViewModel model;
        model.setParentViewModel(&root);
        // Hidden from the start, before any load, and after it.
        EXPECT_EQ(model.hidesPage(), row.hides);
        model.pageFinished(row.url);
        EXPECT_EQ(model.hidesPage(), row.hides);
        EXPECT_EQ(root.intents, row.sent);
    }

    // The same address twice is sent twice: the screen remembers nothing.
    FakeRoot root(withPage(std::make_shared<ScreenPage>()));
    ThreeDSecureScreenViewModel model;
    model.setParentViewModel(&root);
    model.pageFinished(QStringLiteral("https://acs.example/x"));
    model.pageFinished(QStringLiteral("https://acs.example/x"));
    model.close();
    EXPECT_EQ(root.intents, (std::vector<std::string>{"threeDSecure(https://acs.example/x)",
                                                      "threeDSecure(https://acs.example/x)", "threeDSecure.close"}));
}

// Close asks first while the page may go on; once the page's renderer ended, it leaves.
TEST(ThreeDSecureScreen, CloseLeavesAtOnceOnlyOnceThePageStopped) {
    FakeRoot root(withPage(std::make_shared<ScreenPage>()));
    ThreeDSecureScreenViewModel model;
    model.setParentViewModel(&root);
    // The spy is attached before the first rendererEnded, so it counts each emission from the
    // start.
    QSignalSpy stopped(&model, &ThreeDSecureScreenViewModel::pageStoppedChanged);
    model.close();
    EXPECT_FALSE(model.pageStopped());
    // The end is reported twice on purpose. The second report finds the page already stopped and
    // must not emit again, which is why the count below is 1.
    model.rendererEnded();
    model.rendererEnded();
    EXPECT_TRUE(model.pageStopped());
    EXPECT_EQ(stopped.count(), 1);
    model.close();
    EXPECT_EQ(root.intents, (std::vector<std::string>{"threeDSecure.close", "threeDSecure.leave"}));
}

// The frictionless page runs without the customer: when it fails or stops there is no failure
// to show them, and Close asks first, as over a page that goes on. Every page the customer acts
// on shows its failure, and once it stopped, Close leaves at once.
TEST(ThreeDSecureScreen, OnlyAPageTheCustomerActsOnShowsItsFailureAndIsLeftWithoutAsking) {
    struct Row {
        const char* what;
        std::optional<ThreeDSecurePageType> type;
        bool showsFailure;
    };
    const std::vector<Row> rows{
        {"frictionless", ThreeDSecurePageType::ThreeDs2Frictionless, false},
        {"challenge", ThreeDSecurePageType::ThreeDs2Challenge, true},
        {"version 1", ThreeDSecurePageType::ThreeDs1, true},
        {"no type", std::nullopt, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto page = std::make_shared<ScreenPage>();
        page->pageType = row.type;
        FakeRoot root(withPage(page));
        ThreeDSecureScreenViewModel model;
        model.setParentViewModel(&root);
        QSignalSpy stopped(&model, &ThreeDSecureScreenViewModel::pageStoppedChanged);
        // pageFailed is read on both sides of rendererEnded and has to keep its value. What the
        // renderer's end moves is pageStopped, and that only for the types with showsFailure.
        EXPECT_EQ(model.pageFailed(), row.showsFailure);
        model.rendererEnded();
        EXPECT_EQ(model.pageFailed(), row.showsFailure);
        EXPECT_EQ(model.pageStopped(), row.showsFailure);
        // For the frictionless page the flag stays false, so no change may be signalled either; a
        // stray signal would make the view read an unchanged value again.
        EXPECT_EQ(stopped.count(), row.showsFailure ? 1 : 0);
        model.close();
        // The single intent shows which way close went: leave when pageStopped had become true,
        // and the asking close when the frictionless page kept it false.
        EXPECT_EQ(root.intents, std::vector<std::string>{row.showsFailure ? "threeDSecure.leave" : "threeDSecure.close"});
    }
}

// The html and its address are needed together, because the address becomes the base for the
// relative links inside the html. QUrl's tolerant mode would mend the space and the stray percent
// sign of the fourth row, so that row catches a switch to tolerant parsing. The last row parses as
// a relative address, so parsing alone does not rule it out and the scheme has to be checked as
// well.
TEST(ThreeDSecureScreen, APageIsShownOnlyWithHtmlAndALoadAddressThatParses) {
    struct Row {
        const char* what;
        std::optional<std::string> html;
        std::optional<std::string> load;
        bool shown;
    };
    const std::vector<Row> rows{
        {"both", "<p>code</p>", "https://acs.example/challenge", true},
        {"no html", std::nullopt, "https://acs.example/challenge", false},
        {"no address", "<p>code</p>", std::nullopt, false},
        {"an address that does not parse", "<p>code</p>", "https://acs.example/chal lenge%", false},
        {"no scheme", "<p>code</p>", "acs.example/challenge", false},
    };
    for (const auto& row : rows) {
        auto page = std::make_shared<ScreenPage>();
        page->html = row.html;
        page->load = row.load;
        FakeRoot root(withPage(page));
        ThreeDSecureScreenViewModel model;
        model.setParentViewModel(&root);
        // Both getters fail together: a bad address empties the html too, and missing html leaves
        // the base address invalid. The view therefore cannot load one half without the other.
        EXPECT_EQ(!model.pageHtml().isEmpty(), row.shown) << row.what;
        EXPECT_EQ(model.pageBaseUrl().isValid(), row.shown) << row.what;
    }
    // This root was given no page, and the getter must answer with empty html instead of reaching
    // into a page that is not there.
    FakeRoot empty;
    ThreeDSecureScreenViewModel model;
    model.setParentViewModel(&empty);
    EXPECT_TRUE(model.pageHtml().isEmpty());
}

// The test sets no return address and relies on the one the fakes bring. A query added on the way
// back, here md=42, must not hide the match, while /returned merely begins with the same text as
// /return and has to be let through.
TEST(ThreeDSecureScreen, TheReturnAddressIsRecognisedForTheWebViewToStopThere) {
    FakeRoot root(withPage(std::make_shared<ScreenPage>()));
    ThreeDSecureScreenViewModel model;
    model.setParentViewModel(&root);
    EXPECT_TRUE(model.isReturnAddress("https://pay.example/return?md=42"));
    EXPECT_FALSE(model.isReturnAddress("https://pay.example/returned"));
    EXPECT_FALSE(model.isReturnAddress("https://acs.example/challenge"));
}

class ApsScreen : public ::testing::Test {
protected:
    ApsScreen() {
        method->type = PaymentMethodType::Aps;
        method->methodCode = "qiwi";
        method->url = "https://pay.example/aps";
        RootState state;
        state.apsPaymentMethod = method;
        root.setState(state);
        model.setParentViewModel(&root);
    }

    // Members are destroyed in reverse order, so the model goes before the root it is attached to.
    // Keep root declared ahead of model.
    std::shared_ptr<ScreenMethod> method = std::make_shared<ScreenMethod>();
    FakeRoot root;
    ApsScreenViewModel model;
};

// The screen takes the first page outside the payment address as the sign that the customer is
// through with it. Traced: /aps and /aps/confirm are inside and send nothing, the empty address is
// skipped, /apsx/done is outside and sends aps.executePayment, and the merchant's page sends no
// second one because the status check has started.
TEST_F(ApsScreen, ThePaymentStartsOnceAtTheFirstPageOutsideThePaymentAddress) {
    model.pageFinished(QStringLiteral("https://pay.example/aps"));
    model.pageFinished(QStringLiteral("https://pay.example/aps/confirm"));
    EXPECT_TRUE(root.intents.empty()) << "still on the payment page";
    EXPECT_FALSE(model.isStartedStatusCheck());

    model.pageFinished(QVariant());
    EXPECT_TRUE(root.intents.empty()) << "an unknown address decides nothing";

    // /apsx/done is chosen because it shares a text prefix with /aps; a comparison of plain
    // strings would take it for a page inside and start only at the merchant's page, with the same
    // single intent.
    model.pageFinished(QStringLiteral("https://pay.example/apsx/done"));
    model.pageFinished(QStringLiteral("https://merchant.example/return"));
    EXPECT_EQ(root.intents, std::vector<std::string>{"aps.executePayment"});
    EXPECT_TRUE(model.isStartedStatusCheck());

    model.close();
    EXPECT_EQ(root.intents.back(), "aps.close");
    EXPECT_TRUE(model.isStartedStatusCheck()) << "closing changes no flag";
}

// Without page types there is no exception here: each renderer end counts as a stop, so the close
// before it asks and the close after it leaves.
TEST_F(ApsScreen, CloseLeavesAtOnceOnlyOnceThePageStopped) {
    model.close();
    EXPECT_FALSE(model.pageStopped());
    model.rendererEnded();
    EXPECT_TRUE(model.pageStopped());
    model.close();
    EXPECT_EQ(root.intents, (std::vector<std::string>{"aps.close", "aps.leave"}));
}

// isTryAgain lifts the limit of one start. The same outside address finishes twice and sends two
// intents, where the test above gets only one from two outside pages.
TEST_F(ApsScreen, WhileARetryIsAllowedEachPageOutsideAsksAgain) {
    root.change([](RootState& state) { state.isTryAgain = true; });
    model.pageFinished(QStringLiteral("https://merchant.example/return"));
    model.pageFinished(QStringLiteral("https://merchant.example/return"));
    EXPECT_EQ(root.intents, (std::vector<std::string>{"aps.executePayment", "aps.executePayment"}));
}

// The method starts without a name, so the title falls back to the built-in text until methodName
// is set.
TEST_F(ApsScreen, TitleAndAddressDegradeToTheDefaults) {
    EXPECT_EQ(model.title(), "APS method");
    EXPECT_EQ(model.pageUrl(), QUrl("https://pay.example/aps"));
    method->methodName = "Online wallet";
    EXPECT_EQ(model.title(), "Online wallet");

    // Without a scheme the address cannot be loaded, so pageUrl is empty. A payment address that
    // covers nothing would make every finished page count as outside, so the model has to hold
    // back here or it would start a payment that was not made.
    method->url = "pay.example/aps";
    EXPECT_TRUE(model.pageUrl().isEmpty());
    model.pageFinished(QStringLiteral("https://merchant.example/return"));
    EXPECT_TRUE(root.intents.empty()) << "no usable payment address, nothing to start";

    // The method can vanish from the state while the model is attached, so both getters must cope
    // with a null pointer.
    root.change([](RootState& state) { state.apsPaymentMethod.reset(); });
    EXPECT_TRUE(model.pageUrl().isEmpty());
    EXPECT_EQ(model.title(), "APS method");
}

// The finished page is still inside the payment address, so it is the load itself that ends the
// loading state and not the start of the payment.
TEST_F(ApsScreen, AFinishedLoadEndsTheLoadingState) {
    model.setIsLoading(true);
    model.pageFinished(QStringLiteral("https://pay.example/aps"));
    EXPECT_FALSE(model.isLoading());
}

TEST_F(ScreenPictures, ThreeDSecureSpinnerAndFailedPage) {
    RootState state;
    auto page = std::make_shared<ScreenPage>();
    page->pageType = ThreeDSecurePageType::ThreeDs2Frictionless;
    state.threeDSecurePageState = ThreeDSecurePageState{page, false};
    FakeRoot root(state);
    EXPECT_TRUE(render(root, SDKScreen::ThreeDSecurePage, QStringLiteral("screen-3ds-spinner"),
                       {{QStringLiteral("webViewSource"), kFakeWebView}, {QStringLiteral("isLoading"), true}}));
    // The frictionless root is used again with loadFailed set, so this picture fixes what stays on
    // screen when a page fails that the customer does not act on.
    EXPECT_TRUE(render(root, SDKScreen::ThreeDSecurePage, QStringLiteral("screen-3ds-page-failed"),
                       {{QStringLiteral("webViewSource"), kFakeWebView}, {QStringLiteral("loadFailed"), true}}));
    // A challenge page that had loaded and then stopped working (a frictionless one shows no failure).
    FakeRoot challengeRoot(withPage(std::make_shared<ScreenPage>()));
    EXPECT_TRUE(render(challengeRoot, SDKScreen::ThreeDSecurePage, QStringLiteral("screen-3ds-page-stopped"),
                       {{QStringLiteral("webViewSource"), kFakeWebView}, {QStringLiteral("loadFailed"), true}},
                       QSize(390, 760), [](QQuickItem& screen) {
                           // The view model is reached through the screen's property and the
                           // method is called by its name, so rendererEnded must stay invokable
                           // from the meta-object system. The compiler does not notice when the
                           // name in this string no longer fits.
                           QMetaObject::invokeMethod(screen.property("viewModel").value<QObject*>(), "rendererEnded");
                       }));
}

// A page that stopped working, as the customer meets it on a phone's screen and on a small one.
TEST_F(ScreenPictures, APageThatStoppedWorkingOnLargeAndSmallScreens) {
    for (const auto& shown : pageScreens()) {
        // Both sizes run for each page screen, since the failure text and its button have to fit
        // the short 320x480 window as well. The size becomes part of the picture's name, as in
        // 390x844, so the two pictures do not overwrite each other.
        for (const QSize size : {QSize(390, 844), QSize(320, 480)}) {
            // Each size gets a new root from the same state, so the renderer's end in one picture
            // does not carry over into the next.
            FakeRoot root(shown.state);
            const QString name = QStringLiteral("screen-%1-page-stopped-%2x%3")
                                     .arg(QLatin1String(shown.name))
                                     .arg(size.width())
                                     .arg(size.height());
            EXPECT_TRUE(render(root, shown.screen, name,
                               {{QStringLiteral("webViewSource"), kFakeWebView}, {QStringLiteral("loadFailed"), true}}, size,
                               [](QQuickItem& screen) {
                                   QMetaObject::invokeMethod(screen.property("viewModel").value<QObject*>(), "rendererEnded");
                               }))
                << name.toStdString();
        }
    }
}

TEST_F(ScreenPictures, ApsPage) {
    FakeRoot root(withAPaymentPage());
    EXPECT_TRUE(render(root, SDKScreen::ApsPage, QStringLiteral("screen-aps"), {{QStringLiteral("webViewSource"), kFakeWebView}}));
    // What a refused page address shows.
    EXPECT_TRUE(render(root, SDKScreen::ApsPage, QStringLiteral("screen-aps-page-failed"),
                       {{QStringLiteral("webViewSource"), kFakeWebView}, {QStringLiteral("loadFailed"), true}}));
}

}  // namespace
}  // namespace mobileSDK_UI::test
