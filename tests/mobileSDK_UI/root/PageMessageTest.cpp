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

}  // namespace
}  // namespace mobileSDK_UI::test
