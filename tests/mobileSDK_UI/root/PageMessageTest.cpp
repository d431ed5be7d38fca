#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

#include "mobileSDK_UI/root/AlertContent.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {
namespace {

TEST(PageMessage, APagesTextIsShownAsBoundedPlainText) {
    const QString longest(kPageMessageLength, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const QString cutInsidePair = QString(kPageMessageLength - 1, QLatin1Char('a')) + emoji;
    struct Row {
        const char* what;
        QString page;
        QString shown;
    };
    const std::vector<Row> rows{
        {"a short text", QStringLiteral("The code you entered is wrong"), QStringLiteral("The code you entered is wrong")},
        {"markup stays text", QStringLiteral("<b>wrong</b>"), QStringLiteral("<b>wrong</b>")},
        {"lines kept", QStringLiteral("Wrong code.\nTry again."), QStringLiteral("Wrong code.\nTry again.")},
        {"control characters dropped", QStringLiteral("a\x01" "b\x1b[2Jc\u202Ed\tx"), QStringLiteral("ab[2Jcd x")},
        {"space around trimmed", QStringLiteral("  \n wrong \n "), QStringLiteral("wrong")},
        {"the longest", longest, longest},
        {"one more is cut", longest + QLatin1Char('b'), longest + QChar(0x2026)},
        {"never half a pair", cutInsidePair, QString(kPageMessageLength - 1, QLatin1Char('a')) + QChar(0x2026)},
        {"at most six lines", QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"), QStringLiteral("1\n2\n3\n4\n5\n6") + QChar(0x2026)},
        {"nothing", QString(), QString()},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(pageMessageText(row.page), row.shown) << row.what;
    }
    EXPECT_EQ(pageMessageHost(QUrl(QStringLiteral("https://acs.bank.example:8443/challenge?x=1"))),
              QStringLiteral("acs.bank.example"));
}

// The page's alert names its host and offers both to go on and to leave; OK answers the page,
// Cancel payment ends the flow as the customer's close does.
TEST(PageMessage, APagesAlertShowsItsHostAndAlwaysOffersToLeave) {
    for (const int pressed : {0, 1}) {
        RootHarness flow;
        flow.initWith({cardMethod()});
        QSignalSpy answered(&flow.viewModel(), &RootViewModelProtocol::pageMessageAnswered);
        flow.viewModel().showPageMessage(QUrl(QStringLiteral("https://acs.bank.example/challenge")),
                                         QStringLiteral("The code you entered is wrong"));
        ASSERT_TRUE(flow.viewModel().alertShown());
        EXPECT_EQ(flow.viewModel().alertTitle(), QStringLiteral("Message from acs.bank.example"));
        EXPECT_EQ(flow.viewModel().alertMessage().toString(), QStringLiteral("The code you entered is wrong"));
        const auto buttons = flow.viewModel().alertButtons();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_EQ(buttons[0].toMap().value("text").toString(), QStringLiteral("OK"));
        EXPECT_TRUE(buttons[0].toMap().value("isCancel").toBool()) << "Escape answers the page";
        EXPECT_EQ(buttons[1].toMap().value("text").toString(), QStringLiteral("Cancel payment"));
        EXPECT_TRUE(buttons[1].toMap().value("isDestructive").toBool());
        EXPECT_EQ(answered.count(), 0) << "the page waits for the customer";

        ASSERT_TRUE(flow.press(pressed));
        EXPECT_FALSE(flow.viewModel().alertShown());
        if (pressed == 0) {
            EXPECT_EQ(answered.count(), 1);
            EXPECT_TRUE(flow.finishes.empty());
        } else {
            EXPECT_EQ(flow.finishes, std::vector<std::string>{"byUser"});
        }
    }
}

// A page's alert never takes another alert's place (so it can neither hide an error nor the
// close warning) and never shows over a result: the page is answered at once, unseen.
TEST(PageMessage, APagesAlertNeverTakesAnotherAlertsPlace) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.dispatch(PaymentMethodsIntent::Close{});
    ASSERT_TRUE(flow.viewModel().alertShown());
    const QString warning = flow.viewModel().alertTitle();
    QSignalSpy answered(&flow.viewModel(), &RootViewModelProtocol::pageMessageAnswered);
    flow.viewModel().showPageMessage(QUrl(QStringLiteral("https://acs.bank.example/")), QStringLiteral("Stay here"));
    EXPECT_EQ(answered.count(), 1);
    EXPECT_EQ(flow.viewModel().alertTitle(), warning);
}

// A page that stopped working (its renderer ended) takes its own alert along, unanswered, as
// nothing waits for the answer; any other alert stays.
TEST(PageMessage, APageThatStopsTakesOnlyItsOwnAlertAlong) {
    struct Row {
        const char* what;
        std::function<void(RootHarness&)> showAlert;
        bool alertStays;
    };
    const std::vector<Row> rows{
        {"the page's alert",
         [](RootHarness& flow) {
             flow.viewModel().showPageMessage(QUrl(QStringLiteral("https://acs.bank.example/")), QStringLiteral("Code sent"));
         },
         false},
        {"the notice that the page does not respond", [](RootHarness& flow) { flow.viewModel().showPageNotResponding(); },
         false},
        {"the close warning", [](RootHarness& flow) { flow.dispatch(PaymentMethodsIntent::Close{}); }, true},
        {"no alert", [](RootHarness&) {}, false},
    };
    for (const auto& row : rows) {
        RootHarness flow;
        flow.initWith({cardMethod()});
        row.showAlert(flow);
        const QString shown = flow.viewModel().alertTitle();
        QSignalSpy answered(&flow.viewModel(), &RootViewModelProtocol::pageMessageAnswered);
        flow.takeWrites();
        flow.viewModel().pageEnded();
        EXPECT_EQ(flow.viewModel().alertShown(), row.alertStays) << row.what;
        EXPECT_EQ(flow.viewModel().alertTitle(), row.alertStays ? shown : QString()) << row.what;
        EXPECT_EQ(flow.takeWrites(), shown.isEmpty() || row.alertStays ? 0 : 1) << row.what;
        EXPECT_EQ(answered.count(), 0) << row.what;
        EXPECT_TRUE(flow.finishes.empty()) << row.what;
    }
}

// From a page that stopped working there is no payment to go on with on it: its screen's Close
// leaves at once, ending the flow as a confirmed close warning does.
TEST(PageMessage, LeavingAStoppedPageEndsTheFlowWithoutAsking) {
    const std::vector<RootIntent::Case> leaves{
        RootIntent::ThreeDSecureScreenIntent{{ThreeDSecureScreenIntent::Leave{}}},
        RootIntent::ApsScreenIntent{ApsScreenIntent::Leave},
    };
    for (const auto& leave : leaves) {
        RootHarness flow;
        flow.initWith({cardMethod()});
        flow.dispatch(leave);
        EXPECT_EQ(flow.finishes, std::vector<std::string>{"byUser"}) << leave.index();
        EXPECT_EQ(flow.alertShownAtFinish, std::vector<bool>{false}) << leave.index();
    }
}

// A flow showing the bank's 3-D Secure page, or an alternative method's own payment page.
struct PageShown {
    const char* what;
    std::function<void(RootHarness&)> show;
    QString told;
    QString toldOnceItAnswers;
};

std::vector<PageShown> pagesShown() {
    return {
        {"the bank's page",
         [](RootHarness& flow) {
             flow.initWith({cardMethod()});
             flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"123", "4111111111111111", 30, 12, "A B", false, {}});
             flow.payEvent(PayEvent::OnThreeDSecure{std::make_shared<Page>("https://acs"), false, nullptr});
             EXPECT_EQ(flow.screen(), SDKScreen::ThreeDSecurePage);
         },
         QStringLiteral("The bank's page is not responding. What you type is kept for it. You can wait for it or cancel the payment."),
         QStringLiteral("The bank's page is responding again. What you typed reaches it when you go back to it.")},
        {"the payment page",
         [](RootHarness& flow) {
             const auto bank = method("bank", PaymentMethodType::Aps, "Bank");
             flow.initWith({cardMethod(), bank});
             flow.dispatch(PaymentMethodsIntent::PayAPS{bank});
             // The page has sent the customer on: the payment runs while it shows.
             flow.dispatch(RootIntent::ApsScreenIntent{ApsScreenIntent::ExecutePayment});
             EXPECT_EQ(flow.screen(), SDKScreen::ApsPage);
         },
         QStringLiteral("The payment page is not responding. What you type is kept for it. You can wait for it or cancel the payment."),
         QStringLiteral("The payment page is responding again. What you typed reaches it when you go back to it.")},
    };
}

// A page that answers none of the customer's keys for a while is told as not responding, naming
// whose page it is, and left to the customer: Wait (also what Escape and the first focus choose)
// gives the page its time, Cancel payment ends the flow as the customer's close does. The notice
// comes unasked, so it takes no press as it opens.
TEST(PageNotResponding, TheNoticeNamesThePageAndLeavesTheChoiceToTheCustomer) {
    for (const auto& page : pagesShown()) {
        for (const int pressed : {0, 1}) {
            SCOPED_TRACE(std::string(page.what) + (pressed == 0 ? ", wait" : ", cancel"));
            RootHarness flow;
            page.show(flow);
            QSignalSpy waited(&flow.viewModel(), &RootViewModelProtocol::pageWaitChosen);
            flow.viewModel().showPageNotResponding();
            ASSERT_TRUE(flow.viewModel().alertShown());
            EXPECT_EQ(flow.viewModel().alertTitle(), QStringLiteral("Page not responding"));
            EXPECT_EQ(flow.viewModel().alertMessage().toString(), page.told);
            EXPECT_TRUE(flow.viewModel().alertArrivesUnasked());
            const auto buttons = flow.viewModel().alertButtons();
            ASSERT_EQ(buttons.size(), 2);
            EXPECT_EQ(buttons[0].toMap().value("text").toString(), QStringLiteral("Wait"));
            EXPECT_TRUE(buttons[0].toMap().value("isCancel").toBool());
            EXPECT_EQ(buttons[1].toMap().value("text").toString(), QStringLiteral("Cancel payment"));
            EXPECT_TRUE(buttons[1].toMap().value("isDestructive").toBool());

            ASSERT_TRUE(flow.press(pressed));
            EXPECT_FALSE(flow.viewModel().alertShown());
            EXPECT_EQ(waited.count(), pressed == 0 ? 1 : 0);
            EXPECT_EQ(flow.finishes, pressed == 0 ? std::vector<std::string>{} : std::vector<std::string>{"byUser"});
        }
    }
}

// What the notice says of what was typed is what becomes of it, before the page answers and once
// it has: all of it reaches the page, none of it, or only the rest after a first part that did
// not; it never asks the customer to type again what is on its way. Before, there was no word for
// the part that still reaches the page.
TEST(PageNotResponding, TheNoticeSaysWhatBecomesOfWhatWasTyped) {
    const auto pages = pagesShown();
    struct Row {
        const PageShown& page;
        TypedFate typed;
        QString told;
        QString toldOnceItAnswers;
    };
    const std::vector<Row> rows{
        {pages[0], TypedFate::Kept, pages[0].told, pages[0].toldOnceItAnswers},
        {pages[0], TypedFate::Lost,
         QStringLiteral("The bank's page is not responding. What you typed did not reach it. You can wait for it or cancel the payment."),
         QStringLiteral("The bank's page is responding again. What you typed did not reach it: type it again there.")},
        {pages[0], TypedFate::Partly,
         QStringLiteral("The bank's page is not responding. The first part of what you typed did not reach it; the rest is kept "
                        "for it. You can wait for it or cancel the payment."),
         QStringLiteral("The bank's page is responding again. The first part of what you typed did not reach it: when you go back "
                        "to it, you will find only the rest there.")},
        {pages[1], TypedFate::Kept, pages[1].told, pages[1].toldOnceItAnswers},
        {pages[1], TypedFate::Lost,
         QStringLiteral("The payment page is not responding. What you typed did not reach it. You can wait for it or cancel the payment."),
         QStringLiteral("The payment page is responding again. What you typed did not reach it: type it again there.")},
        {pages[1], TypedFate::Partly,
         QStringLiteral("The payment page is not responding. The first part of what you typed did not reach it; the rest is kept "
                        "for it. You can wait for it or cancel the payment."),
         QStringLiteral("The payment page is responding again. The first part of what you typed did not reach it: when you go "
                        "back to it, you will find only the rest there.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.page.what) + ", " + std::string(rawValue(row.typed)));
        RootHarness flow;
        row.page.show(flow);
        flow.viewModel().showPageNotResponding(static_cast<int>(row.typed));
        EXPECT_EQ(flow.viewModel().alertMessage().toString().toStdString(), row.told.toStdString());
        flow.viewModel().pageRespondsAgain(static_cast<int>(row.typed));
        EXPECT_EQ(flow.viewModel().alertMessage().toString().toStdString(), row.toldOnceItAnswers.toStdString());
    }
}

// Once the page answers, the notice says so and stays until the customer goes back to the page
// (also what Escape and the first focus choose) or cancels the payment: a key meant for the
// notice never acts on the page. Only the notice changes: an answer never takes another alert's
// place, the notice never shows once the payment has its result, and goes when the result comes.
// Before, the notice went by itself, and a Return meant for Wait sent the bank's form.
TEST(PageNotResponding, OnceThePageAnswersTheNoticeSaysSoUntilTheCustomerGoesBackAndNeverCoversAnotherAlertOrTheResult) {
    for (const auto& page : pagesShown()) {
        SCOPED_TRACE(page.what);
        for (const int pressed : {0, 1}) {
            SCOPED_TRACE(pressed == 0 ? "back to the page" : "cancel");
            RootHarness flow;
            page.show(flow);
            QSignalSpy waited(&flow.viewModel(), &RootViewModelProtocol::pageWaitChosen);
            flow.viewModel().showPageNotResponding();
            flow.viewModel().pageRespondsAgain();
            ASSERT_TRUE(flow.viewModel().alertShown()) << "the notice went by itself";
            EXPECT_EQ(flow.viewModel().alertTitle(), QStringLiteral("Page responding again"));
            EXPECT_EQ(flow.viewModel().alertMessage().toString(), page.toldOnceItAnswers);
            const auto buttons = flow.viewModel().alertButtons();
            ASSERT_EQ(buttons.size(), 2);
            EXPECT_EQ(buttons[0].toMap().value("text").toString(), QStringLiteral("Back to the page"));
            EXPECT_TRUE(buttons[0].toMap().value("isCancel").toBool());
            EXPECT_EQ(buttons[1].toMap().value("text").toString(), QStringLiteral("Cancel payment"));
            EXPECT_TRUE(buttons[1].toMap().value("isDestructive").toBool());

            ASSERT_TRUE(flow.press(pressed));
            EXPECT_FALSE(flow.viewModel().alertShown());
            EXPECT_EQ(waited.count(), 0);
            EXPECT_EQ(flow.finishes, pressed == 0 ? std::vector<std::string>{} : std::vector<std::string>{"byUser"});
        }
        {
            RootHarness flow;
            page.show(flow);
            flow.dispatch(RootIntent::NavigationIntent{NavigationComponentIntent::Close});
            const QString warning = flow.viewModel().alertTitle();
            flow.viewModel().showPageNotResponding();
            EXPECT_EQ(flow.viewModel().alertTitle(), warning) << "the notice took the close warning's place";
            flow.viewModel().pageRespondsAgain();
            EXPECT_EQ(flow.viewModel().alertTitle(), warning) << "a page's answer took the close warning away";
        }
        {
            RootHarness flow;
            page.show(flow);
            flow.viewModel().showPageNotResponding();
            flow.payEvent(PayEvent::OnCompleteWithSuccess{nullptr});
            EXPECT_FALSE(flow.viewModel().alertShown()) << "the notice stayed over the result";
            flow.viewModel().showPageNotResponding();
            EXPECT_FALSE(flow.viewModel().alertShown()) << "the notice came over the result";
        }
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
