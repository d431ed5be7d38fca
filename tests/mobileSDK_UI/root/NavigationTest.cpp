/*
 * Checks how child view models follow and drive the root's state, and what the alerts built from
 * that state say and do. The navigation tests put a child under the root view model of a
 * RootHarness: reads go straight to the root, change signals arrive on a later event loop pass,
 * and intents travel up through mapIntent. Most alert tests hand a model and a language to
 * alertContent and check the title, message and buttons that come back. Services registered in the
 * shared locator have to be taken out again by the test that added them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <set>

#include "mobileSDK_UI/root/AlertContent.h"
#include "mobileSDK_UI/root/NavigationComponentViewModel.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "tests/mobileSDK_UI/fakes/FakeStringResourceManager.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {
namespace {

// A child whose intents never map: they must not reach the root.
class DroppingChild final : public ChildViewModel<SDKScreen, NavigationComponentIntent> {
protected:
    // Reading still works as in an ordinary child; only the way up is closed.
    SDKScreen mapState(const RootState& state) const override { return currentScreen(state); }
    std::optional<RootIntent> mapIntent(const NavigationComponentIntent&) const override { return std::nullopt; }
};

TEST(Navigation, AChildHearsOfARootChangeOnALaterPassOfTheEventLoop) {
    RootHarness flow;
    NavigationComponentViewModel child;
    child.setParentViewModel(&flow.viewModel());
    // Anything already queued is delivered here, before the spy exists, so the counts below come
    // from initWith alone.
    QCoreApplication::processEvents();
    QSignalSpy changes(&child, &ChildViewModelBase::stateChanged);

    EXPECT_EQ(child.currentScreen(), "initialLoading");
    flow.initWith({cardMethod()});
    EXPECT_EQ(changes.count(), 0) << "not inside the root's own signal";
    EXPECT_EQ(child.currentScreen(), "paymentMethods") << "reads are never cached";
    QCoreApplication::processEvents();
    // One initWith is heard as three signals; they are not merged into one.
    EXPECT_EQ(changes.count(), 3);
}

TEST(Navigation, AChildReleasedBeforeTheNextPassHearsNothing) {
    RootHarness flow;
    // Declared outside the block because the lambda holds it by reference and it is read after the
    // child is gone.
    int heard = 0;
    {
        NavigationComponentViewModel child;
        child.setParentViewModel(&flow.viewModel());
        QObject::connect(&child, &ChildViewModelBase::stateChanged, [&] { ++heard; });
        QCoreApplication::processEvents();
        // Forgets what the pass above may have delivered, so that only the change from initWith
        // could count.
        heard = 0;
        // The child is destroyed at the end of this block with the root's notification still
        // undelivered. The pass after it must not call into the dead object.
        flow.initWith({cardMethod()});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 0);
}

TEST(Navigation, CloseBecomesTheCloseWarningAndAnUnmappedIntentIsDropped) {
    RootHarness flow;
    NavigationComponentViewModel navigation;
    navigation.setParentViewModel(&flow.viewModel());
    navigation.close();
    ASSERT_TRUE(flow.state().alertModel);
    EXPECT_TRUE(std::holds_alternative<AlertModel::CloseWarning>(flow.state().alertModel->value));

    // Button 0 of the close warning keeps the payment, so this clears the alert without ending the
    // flow.
    flow.press(0);
    DroppingChild dropping;
    dropping.setParentViewModel(&flow.viewModel());
    // The result is ignored: the call resets the write count, so the zero below speaks of the
    // dispatch alone.
    flow.takeWrites();
    // The same intent raised the warning through the other child. Here mapIntent gives nothing, so
    // the root's state is not written.
    dropping.dispatch(NavigationComponentIntent::Close);
    EXPECT_EQ(flow.takeWrites(), 0);
    EXPECT_EQ(dropping.state(), SDKScreen::InitialLoading);
}

TEST(Navigation, WithoutAParentTheScreenIsNone) {
    NavigationComponentViewModel orphan;
    EXPECT_EQ(orphan.currentScreen(), "none");
    EXPECT_TRUE(orphan.screenSource().isEmpty());
    // Nothing is expected after this call: an intent with no root to go to simply must not crash.
    orphan.close();
}

TEST(Navigation, ScreensWithoutAFileGiveAnEmptySource) {
    // Relies on None being the last enumerator and on values without gaps from zero; a screen
    // added after None would not be visited.
    for (int screen = 0; screen <= static_cast<int>(SDKScreen::None); ++screen) {
        const auto source = ViewFactory::screenSource(static_cast<SDKScreen>(screen));
        if (source.isEmpty()) continue;
        EXPECT_TRUE(source.toString().startsWith("qrc:/qt/qml/mobileSDK_UI/screens/")) << source.toString().toStdString();
    }
    EXPECT_TRUE(ViewFactory::screenSource(SDKScreen::None).isEmpty());
}

TEST(AlertContent, EachAlertHasItsTitleMessageAndButtons) {
    const std::optional<std::string> noLanguage;
    const auto final = alertContent(AlertModel{AlertModel::FinalError{CoreError(CoreErrorCode::NetworkError, "down"), nullptr}},
                                    noLanguage);
    EXPECT_EQ(final.title, "Payment service problem");
    EXPECT_EQ(final.message,
              "The payment server could not be reached or sent an answer that could not be used. Please try again later.");
    ASSERT_EQ(final.buttons.size(), 1u);
    EXPECT_EQ(final.buttons[0].label, "OK");

    const auto tokenize = alertContent(AlertModel{AlertModel::TokenizeResult{"Saved", nullptr}}, noLanguage);
    EXPECT_EQ(tokenize.title, "Saved");
    // The result's own text becomes the title, and the message stays unset rather than empty.
    EXPECT_FALSE(tokenize.message);

    // No alert at all still yields content with a fixed title.
    const auto nothing = alertContent(std::nullopt, noLanguage);
    EXPECT_EQ(nothing.title, "Alert model is nil");
}

// The close warning asks one question whose buttons say what they do, in every language the
// built-in tables know: the cancel-style button keeps the payment and never says "cancel".
TEST(AlertContent, TheCloseWarningsButtonsSayWhatTheyDo) {
    // Every entry expects the same English wording, "de" and "fr" included, and the case of the
    // language code makes no difference.
    const std::vector<std::optional<std::string>> languages{std::nullopt, "EN", "en", "de", "fr"};
    for (const auto& language : languages) {
        const std::string which = language.value_or("none");
        bool closed = false;
        const auto warning =
            alertContent(AlertModel{AlertModel::CloseWarning{[&closed] { closed = true; }}}, language);
        EXPECT_EQ(warning.title, "Cancel this payment?") << which;
        EXPECT_FALSE(warning.message) << which;
        ASSERT_EQ(warning.buttons.size(), 2u) << which;
        EXPECT_EQ(warning.buttons[0].label, "Continue payment") << which;
        EXPECT_TRUE(warning.buttons[0].isCancel) << which;
        EXPECT_FALSE(warning.buttons[0].action) << which << ": keeping the payment only closes the alert";
        EXPECT_EQ(QString::fromStdString(warning.buttons[0].label).indexOf(QStringLiteral("cancel"), 0,
                                                                            Qt::CaseInsensitive),
                  -1)
            << which;
        EXPECT_FALSE(warning.buttons[0].isDestructive) << which;
        EXPECT_EQ(warning.buttons[1].label, "Cancel payment") << which;
        EXPECT_FALSE(warning.buttons[1].isCancel) << which;
        EXPECT_TRUE(warning.buttons[1].isDestructive) << which << ": it ends the payment for good";
        // Stops the test here if the action is missing, since calling an empty std::function
        // throws.
        ASSERT_TRUE(warning.buttons[1].action) << which;
        warning.buttons[1].action();
        EXPECT_TRUE(closed) << which << ": the ending button ends the flow";
    }
}

TEST(AlertContent, AnErrorAlertSpeaksToTheCustomerNeverWithTheCoresMessage) {
    // Carries a path and a key name, so any leak into a customer's text is easy to find.
    const std::string internal = "Not possible to parse content from method: /v2/status - key 'payment'";
    struct Row {
        CoreError error;
        const char* title;
        const char* message;
    };
    const std::vector<Row> rows{
        // Said of a lost connection, a server fault and an unusable answer alike.
        {CoreError(CoreErrorCode::NetworkError, internal), "Payment service problem",
         "The payment server could not be reached or sent an answer that could not be used. Please try again later."},
        {CoreError(CoreErrorCode::NetworkIsNotAvailable, internal), "No internet connection",
         "Check your internet connection and try again."},
        {CoreError(CoreErrorCode::ServerContentParsingError, internal), "Unexpected server answer",
         "The answer from the payment server could not be read. Please try again later."},
        {CoreError(CoreErrorCode::PaymentAlreadyExist, internal), "Payment already made",
         "A payment with this ID already exists."},
        {CoreError(CoreErrorCode::Unknown, internal), "Something went wrong",
         "An unexpected error occurred. Please try again later."},
        // A bank page whose address answered an error status or closed the connection is the bank's.
        {CoreError::bankPage(CoreErrorCode::NetworkError, "The page answered with HTTP status 500"),
         "Bank page not available", "The bank's page could not be loaded. Please try again later."},
        // Without a network it is the customer's connection, whoever's page it was.
        {CoreError::bankPage(CoreErrorCode::NetworkIsNotAvailable, internal), "No internet connection",
         "Check your internet connection and try again."},
    };
    for (const auto& row : rows) {
        // Names the bank page too, because the same code appears in the table with and without it.
        const std::string what = std::string(rawValue(row.error.code())) + (row.error.isBankPage() ? ", bank page" : "");
        const auto shown = alertContent(AlertModel{AlertModel::InfoError{row.error, nullptr}}, std::nullopt);
        EXPECT_EQ(shown.title, row.title) << what;
        EXPECT_EQ(shown.message, row.message) << what;
    }
    // Every code: a title and a sentence of their own, neither the code, the key nor the message.
    std::set<std::string> titles;
    for (const CoreErrorCode code : allCoreErrorCodes()) {
        const auto shown = alertContent(AlertModel{AlertModel::FinalError{CoreError(code, internal), nullptr}}, std::nullopt);
        // A missing message turns into an empty text and so fails the first check.
        for (const std::string& text : {shown.title, shown.message.value_or("")}) {
            EXPECT_FALSE(text.empty()) << rawValue(code);
            EXPECT_EQ(text.find(rawValue(code)), std::string::npos) << text;
            // Text keys are written like alert_title_network_error, so an underscore means a key
            // was shown instead of its wording.
            EXPECT_EQ(text.find('_'), std::string::npos) << "a raw key: " << text;
            EXPECT_EQ(text.find(internal), std::string::npos) << rawValue(code);
        }
        titles.insert(shown.title);
    }
    // The set drops repeated titles. Three codes sharing one title leave two fewer titles than
    // codes and still pass; a fourth sharing it would fail.
    EXPECT_GE(titles.size(), kCoreErrorCodeCount - 2) << "hardly any code shares its title";
}

TEST(AlertContent, TheProviderMayWordAnErrorAlert) {
    auto strings = std::make_shared<FakeStringResourceManager>();
    // Just one key is supplied for each alert, so each must mix the provider's wording with a
    // built-in text for the other part.
    strings->plain["alert_title_network_error"] = "Verbindungsproblem";
    strings->plain["alert_message_bank_page_not_available"] = "Die Seite der Bank konnte nicht geladen werden.";
    serviceLocator().add<StringResourceManager>(strings);
    serviceLocator().add<TranslationsManager>(std::make_shared<TranslationsManager>());
    const auto shown = alertContent(AlertModel{AlertModel::InfoError{CoreError(CoreErrorCode::NetworkError, "x"), nullptr}},
                                    std::nullopt);
    const auto bankPage = alertContent(
        AlertModel{AlertModel::FinalError{CoreError::bankPage(CoreErrorCode::NetworkError, "x"), nullptr}}, std::nullopt);
    // The locator outlives this test, so both services are taken out before the checks; left in
    // place, they would change the wording other tests expect.
    serviceLocator().add<StringResourceManager>(nullptr);
    serviceLocator().add<TranslationsManager>(nullptr);
    EXPECT_EQ(shown.title, "Verbindungsproblem");
    EXPECT_EQ(shown.message,
              "The payment server could not be reached or sent an answer that could not be used. Please try again later.");
    // A bank page has keys of its own, so the provider's title for a network error does not reach
    // it even though the code is the same.
    EXPECT_EQ(bankPage.title, "Bank page not available");
    EXPECT_EQ(bankPage.message, "Die Seite der Bank konnte nicht geladen werden.");
}

TEST(AlertContent, AButtonRemovesTheAlertBeforeItsActionRuns) {
    RootHarness flow;
    // The failed start raises an alert whose button ends the flow.
    flow.init->fail(CoreError(CoreErrorCode::Unknown, "m"));
    flow.viewModel().pressAlertButton(3);
    EXPECT_TRUE(flow.state().alertModel) << "an index the alert does not have does nothing";
    flow.viewModel().pressAlertButton(0);
    // Holds one entry per finish, telling whether the alert was still up at that moment. A single
    // false means the flow ended once, with the alert already removed; running the action first
    // would have recorded true.
    EXPECT_EQ(flow.alertShownAtFinish, std::vector<bool>{false});
}

}  // namespace
}  // namespace mobileSDK_UI::test
