// A bank's page that is slow or hangs (its script busy for a while, its renderer stopped by a
// signal, or a script of the page's own that never ends), met with the keyboard in the real
// engine: every key typed into a page that is only slow reaches it in order once it answers, a
// page silent for a while is told as not responding and goes on until the customer chooses to
// leave it, Escape, Tab and Shift+Tab still reach the sheet, keys pressed before the customer
// left never reach the page later, and the flow ends once. A page that answers keeps its keys as
// before. And a key pressed on a page as its renderer ends never acts on the failure that takes
// the page's place.
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QUrlQuery>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <sys/types.h>

#include <gtest/gtest.h>

#include "Platform/qt/ItemTree.h"
#include "tests/webengine/FlowPages.h"
#include "tests/webengine/PageScreens.h"

namespace mobileSDK_UI::test {
namespace {

// A bank's challenge: a code field and its Submit. The title tells what the page saw. An l typed
// starts a script of the page's own that never ends.
const std::string kChallenge = std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><form method="post" action="https://pay.example/return">
<input id="code" name="code"> <button id="submit" type="submit">Submit</button></form>
<script>
const code = document.getElementById("code");
code.onfocus = () => document.title = "focus:code";
code.oninput = () => {
  document.title = "code:" + code.value;
  if (code.value.endsWith("l")) setTimeout(() => { for (;;) {} }, 0);
};
document.getElementById("submit").onfocus = () => document.title = "focus:submit";
</script></body></html>)html";

// The same challenge, whose script is busy as the code gets its third digit, until the test lets
// it go: it asks its own server, and waits for the answer (held by the test) on the page's own
// thread, as a long script does. The code goes to the server's "/return".
const std::string kSlowChallenge = std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><form method="post" action="/return">
<input id="code" name="code"> <button id="submit" type="submit">Submit</button></form>
<script>
const code = document.getElementById("code");
let busy = false;
code.onfocus = () => document.title = "focus:code";
code.oninput = () => {
  document.title = "code:" + code.value;
  if (code.value.length === 3 && !busy) {
    busy = true;
    const request = new XMLHttpRequest();
    request.open("GET", "/busy", false);
    try { request.send(); } catch (e) {}
  }
};
document.getElementById("submit").onfocus = () => document.title = "focus:submit";
</script></body></html>)html";

constexpr int kHour = 3'600'000;

enum class Hang { Stopped, Looping };

// The page's renderer, hung; let go (or ended, when it loops) at the latest as the test ends.
class HungRenderer {
public:
    HungRenderer(QQuickItem& page, Hang hang, ShownFlows& shown) : hang_(hang) {
        pid_ = static_cast<pid_t>(page.property("renderProcessPid").toLongLong());
        EXPECT_TRUE(zelvo::test::isOurRenderer(pid_)) << pid_ << " is no renderer of this process";
        if (hang == Hang::Stopped) {
            EXPECT_EQ(::kill(pid_, SIGSTOP), 0);
        } else {
            shown.key(Qt::Key_L);
            EXPECT_TRUE(zelvo::test::waitFor([&] { return page.property("title").toString().endsWith(QLatin1Char('l')); }))
                << "the page's script never started";
        }
    }
    ~HungRenderer() {
        resume();
        if (hang_ == Hang::Looping && zelvo::test::isOurRenderer(pid_)) ::kill(pid_, SIGKILL);
    }
    HungRenderer(const HungRenderer&) = delete;
    HungRenderer& operator=(const HungRenderer&) = delete;

    void resume() {
        if (hang_ == Hang::Stopped && zelvo::test::isOurRenderer(pid_)) ::kill(pid_, SIGCONT);
    }

private:
    Hang hang_;
    pid_t pid_ = 0;
};

// Keys on the page while it answers them, as they always went: Tab and Shift+Tab move within it,
// and typed text reaches its field, where the keys stay. (Escape that a page leaves unused asks
// to close the flow as before: ThreeDSecureFlow.KeysLeaveTheIssuersPageAsOnEveryOtherScreen.)
void keysOnAPageThatAnswers(FlowOnThePage& on) {
    const PatientKeys patient(*on.page);
    ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
    on.shown.key(Qt::Key_Tab);
    ASSERT_TRUE(on.pageMakes(QStringLiteral("focus:submit"))) << "Tab did not move within the page";
    on.shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(on.pageMakes(QStringLiteral("focus:code"))) << "Shift+Tab did not move within the page";
    on.shown.key(Qt::Key_1);
    ASSERT_TRUE(on.pageMakes(QStringLiteral("code:1"))) << "typing did not reach the page: " << on.title().toStdString();
}

// Keys that the hung page would have taken (text, Return on its field), then Escape and Tab: the
// close warning opens, and Tab, once "Continue payment" gave the page the keys back, reaches
// the sheet's Close. Each is waited for a long while; nothing here is timed.
void keysLeaveTheHungPage(FlowOnThePage& on) {
    on.shown.key(Qt::Key_9);
    on.shown.key(Qt::Key_Return);
    on.shown.key(Qt::Key_Escape);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.alertShown(); })) << "Escape never left the hung page";
    EXPECT_EQ(on.flow.viewModel().alertTitle(), QStringLiteral("Cancel this payment?"));
    // "Continue payment" takes the focus as the alert opens.
    ASSERT_TRUE(zelvo::test::waitFor([&] { return platform::popupOf(on.shown.window.activeFocusItem()) != nullptr; }))
        << "the alert did not take the focus";
    on.shown.key(Qt::Key_Return);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.alertShown(); })) << "Return did not answer the alert";
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.keysInThePage(); })) << "the page did not get the keys back";
    on.shown.key(Qt::Key_Tab);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.close->hasActiveFocus(); })) << "Tab never left the hung page";
    EXPECT_TRUE(on.flow.finishes.empty());
}

// The renderer stopped, then let go once the keys had left the page: what was pressed meanwhile
// never reaches the page (a key typed now is the first it sees, and it was not sent on), and the
// flow goes on until the customer closes it, once. Before, Escape and Tab stayed
// with the stopped page for good, and once let go, the page took every key typed meanwhile.
TEST(HungPage, KeysPressedWhileABanksPageIsStoppedLeaveItAndNeverReachItLater) {
    const PagesOfTheFlow pages(kChallenge);
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const auto& row : pages.rows) {
        SCOPED_TRACE(row.what);
        FlowOnThePage on(pages, row, shown);
        ASSERT_NE(on.page, nullptr) << "the page never showed";
        ASSERT_NE(on.close, nullptr);
        keysOnAPageThatAnswers(on);
        if (HasFatalFailure()) return;
        // Let go before it could be told as not responding, however long the keys take here.
        QObject* gate = keyGateOf(*on.page);
        EXPECT_NE(gate, nullptr) << "no key gate to give a long while";
        if (gate) gate->setProperty("silenceTimeout", 3'600'000);

        HungRenderer renderer(*on.page, Hang::Stopped, shown);
        keysLeaveTheHungPage(on);
        if (HasFatalFailure()) return;

        renderer.resume();
        // The page answers again, however long its renderer takes to catch up.
        const PatientKeys patient(*on.page);
        on.shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(on.pageMakes(QStringLiteral("focus:submit"))) << "Shift+Tab from Close did not reach the page";
        on.shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(on.pageMakes(QStringLiteral("focus:code")));
        on.shown.key(Qt::Key_5);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title().startsWith(QLatin1String("code:")); }))
            << "the page took no key once let go: " << on.title().toStdString();
        // The code field's text was selected as Shift+Tab came to it.
        EXPECT_EQ(on.title(), QStringLiteral("code:5")) << "keys pressed while the page was stopped reached it";
        EXPECT_TRUE(on.flow.interactor->redirects.empty() || on.flow.interactor->redirects.back().find("pay.example") == std::string::npos)
            << "the page was sent on";
        EXPECT_TRUE(on.flow.finishes.empty());

        // Out of the page by Tab past its Submit, and closed.
        on.shown.key(Qt::Key_Tab);
        ASSERT_TRUE(on.pageMakes(QStringLiteral("focus:submit")));
        on.shown.key(Qt::Key_Tab);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.close->hasActiveFocus(); })) << "Tab did not leave the page";
        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.alertShown(); })) << "Close did nothing";
        ASSERT_TRUE(on.flow.press(1)) << "no close warning";
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.finishes.empty(); }));
        QTest::qWait(500);
        EXPECT_EQ(on.flow.finishes, std::vector<std::string>{"byUser"});
    }
}

// The renderer stays hung: the page is told as not responding once a while has passed with no
// answer to what the customer typed, or to the keys reaching it by Tab when it hung before
// anything was typed, and stays until the customer chooses. Cancel payment ends the flow once,
// and the hung renderer goes with the flow's view. Before, the page was ended at once in the
// notice's place, and a page hung before the keys reached it was never told.
TEST(HungPage, ABanksPageThatNeverAnswersIsToldAsNotRespondingAndEndsOnlyByTheCustomersChoice) {
    struct Case {
        Hang hang;
        bool beforeTheKeysReachIt;
        const char* what;
    };
    const std::vector<Case> cases{
        {Hang::Stopped, false, "a stopped renderer"},
        {Hang::Looping, false, "a script that never ends"},
        {Hang::Stopped, true, "a renderer stopped before the keys reached it"},
    };
    const PagesOfTheFlow pages(kChallenge);
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const auto& hung : cases) {
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + " with " + hung.what);
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            if (!hung.beforeTheKeysReachIt) {
                keysOnAPageThatAnswers(on);
                if (HasFatalFailure()) return;
            }
            const auto pid = static_cast<pid_t>(on.page->property("renderProcessPid").toLongLong());
            HungRenderer renderer(*on.page, hung.hang, shown);
            // The page cannot answer now: no wait races it.
            on.gateTimes(0, 0);
            if (HasFatalFailure()) return;
            if (hung.beforeTheKeysReachIt) {
                ASSERT_TRUE(on.tabIntoThePage()) << "Tab never reached the page";
            } else {
                on.shown.key(Qt::Key_9);
            }
            ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown(); })) << "the silent page was never told as not responding";
            EXPECT_EQ(on.flow.viewModel().alertMessage().toString(), row.notRespondingWords);
            EXPECT_EQ(zelvo::test::webPageIn(on.view.get()), on.page) << "the page went without the customer's choice";
            EXPECT_TRUE(on.flow.finishes.empty());

            // Wait has the focus; Cancel payment is the next button.
            ASSERT_TRUE(zelvo::test::waitFor([&] { return on.alertTakesPresses(); }));
            on.shown.key(Qt::Key_Tab);
            on.shown.key(Qt::Key_Return);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.finishes.empty(); })) << "Cancel payment did not leave";
            // The flow's screens go as it ends, and the page's renderer with them.
            on.view.reset();
            EXPECT_TRUE(zelvo::test::waitFor([&] { return !zelvo::test::isOurRenderer(pid); })) << "the hung renderer stayed";
            renderer.resume();
            QTest::qWait(500);
            EXPECT_EQ(on.flow.finishes, std::vector<std::string>{"byUser"});
        }
    }
}

// The code the page sent to its server last ("" when none).
QString sentCode(const PagesOfTheFlow& pages) {
    QString code;
    for (const auto& request : pages.server().requests()) {
        if (request.path == "/return") code = QUrlQuery(QString::fromStdString(request.body)).queryItemValue(QStringLiteral("code"));
    }
    return code;
}

// Types "123" into the slow challenge's code field, which the third digit makes busy, with the
// gate as patient as a test waits, so that a page that answers is never taken for a hung one;
// then gives the gate the times `answer` and `silence`, which hold for what still waits too.
void typeUntilTheSlowChallengeIsBusy(FlowOnThePage& on, const tazu::test::LaterReply& later, int answer, int silence) {
    {
        const PatientKeys patient(*on.page);
        ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
        for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) on.shown.key(digit);
        ASSERT_TRUE(on.pageMakes(QStringLiteral("code:123"))) << on.title().toStdString();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return later.awaited(); })) << "the page never got busy";
    }
    on.gateTimes(answer, silence);
}

// How long a page stays busy: past the moment Escape and Tab stop waiting for it; past the
// moment it is told as not responding, with a Return pressed on the page just as the notice
// shows (a screen reader hands keys on late); or past the notice, where the customer chooses to
// wait and then presses Return.
enum class Busy { PastTheAnswerTime, PastTheNotice, PastTheNoticeTheCustomerWaits };

const char* name(Busy busy) {
    switch (busy) {
        case Busy::PastTheAnswerTime: return "busy past the keys' answer time";
        case Busy::PastTheNotice: return "busy past the notice";
        case Busy::PastTheNoticeTheCustomerWaits: return "busy past the notice, and the customer waits";
    }
    return "";
}

// The code typed into a page whose script is busy a while reaches it whole and in order once it
// answers, with the Return that sends it: no failure is left in the customer's way, the notice
// says that the page answered and leads back to it, and the page sends the code on. Before, the
// digits typed while it was busy were dropped without a word (the page sent "123"), and a page
// busy past the notice was ended.
TEST(SlowPage, EveryKeyTypedIntoABusyBanksPageReachesItInOrderAndThePaymentGoesOn) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const Busy busy : {Busy::PastTheAnswerTime, Busy::PastTheNotice, Busy::PastTheNoticeTheCustomerWaits}) {
        const PagesOfTheFlow pages(kSlowChallenge);
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + ", " + name(busy));
            auto later = std::make_shared<tazu::test::LaterReply>();
            pages.server().on("/busy", tazu::test::ScriptedReply::waitFor(later));
            pages.server().on("/return", tazu::test::ScriptedReply::html("<html><body>Thank you</body></html>"));
            const std::size_t sentBefore = pages.server().requestCount("/return");
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            // The page cannot answer until the test lets it go: no wait races it.
            typeUntilTheSlowChallengeIsBusy(on, *later, 0, busy == Busy::PastTheAnswerTime ? kHour : 0);
            if (HasFatalFailure()) return;
            QObject* gate = keyGateOf(*on.page);
            // However late the notice shows, the digits were typed on the page before it.
            gate->setProperty("noticeArrival", busy == Busy::PastTheAnswerTime ? 0 : zelvo::test::kEventBoundMs);
            for (const Qt::Key digit : {Qt::Key_4, Qt::Key_5, Qt::Key_6}) on.shown.key(digit);

            switch (busy) {
                case Busy::PastTheAnswerTime:
                    on.shown.key(Qt::Key_Return);
                    QTest::qWait(100);
                    EXPECT_FALSE(on.alertShown()) << on.flow.viewModel().alertTitle().toStdString();
                    break;
                case Busy::PastTheNotice:
                    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown(); })) << "the busy page was never told";
                    EXPECT_EQ(on.flow.viewModel().alertMessage().toString(), row.notRespondingWords);
                    ASSERT_TRUE(zelvo::test::waitFor([&] { return platform::popupOf(on.shown.window.activeFocusItem()); }))
                        << "the notice did not take the keys";
                    // As a screen reader's bridge hands a key on: a copy, with no time of its own.
                    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                        QCoreApplication::postEvent(&shown.window, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
                    }
                    QCoreApplication::sendPostedEvents(&shown.window);
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(on.noticeShown()) << "a key pressed on the page answered the notice";
                    break;
                case Busy::PastTheNoticeTheCustomerWaits:
                    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown(); })) << "the busy page was never told";
                    gate->setProperty("silenceTimeout", kHour);
                    gate->setProperty("noticeArrival", 0);
                    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.alertTakesPresses(); }));
                    on.shown.key(Qt::Key_Return);
                    ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.alertShown(); })) << "Wait did not answer the notice";
                    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.keysInThePage(); })) << "the page did not get the keys back";
                    on.shown.key(Qt::Key_Return);
                    break;
            }
            EXPECT_TRUE(on.flow.finishes.empty());
            EXPECT_EQ(on.title(), QStringLiteral("code:123")) << "a key went to the busy page";

            // The page answers from here on, and is never taken for a silent one.
            on.gateTimes(zelvo::test::kEventBoundMs, kHour);
            later->give(tazu::test::ScriptedReply::html("ok"));
            if (busy == Busy::PastTheNotice) {
                ASSERT_TRUE(on.backToThePage()) << "the notice of the page that answered did not lead back to it";
            }
            ASSERT_TRUE(zelvo::test::waitFor([&] { return pages.server().requestCount("/return") > sentBefore; }))
                << "the page never sent the code: " << on.title().toStdString();
            EXPECT_EQ(sentCode(pages), QStringLiteral("123456"));
            EXPECT_FALSE(on.alertShown()) << on.flow.viewModel().alertTitle().toStdString();
            EXPECT_TRUE(on.flow.finishes.empty());
            EXPECT_EQ(zelvo::test::shownItemNamed(on.view.get(), QStringLiteral("pageLoadError")), nullptr);
        }
    }
}

// A flow on the slow challenge, whose page is busy once the code has its third digit, and told
// as not responding as the fourth waits: the notice shows, and takes presses.
struct BusyPastTheNotice {
    BusyPastTheNotice(const PagesOfTheFlow& pagesOfTheFlow, const PagesOfTheFlow::Row& row, ShownFlows& shown)
        : pages(pagesOfTheFlow), sentBefore(pages.server().requestCount("/return")), on(pages, row, shown) {
        pages.server().on("/busy", tazu::test::ScriptedReply::waitFor(later));
        pages.server().on("/return", tazu::test::ScriptedReply::html("<html><body>Thank you</body></html>"));
    }
    void reachTheNotice() {
        ASSERT_NE(on.page, nullptr) << "the page never showed";
        // The page cannot answer until the test lets it go: no wait races it. The code's fourth
        // digit goes unanswered.
        typeUntilTheSlowChallengeIsBusy(on, *later, 0, 0);
        if (::testing::Test::HasFatalFailure()) return;
        on.shown.key(Qt::Key_4);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown(); })) << "the busy page was never told";
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.alertTakesPresses(); }));
        // Once told, the page is not told again while the test goes on, and a page that answers
        // is never taken for a silent one.
        on.gateTimes(zelvo::test::kEventBoundMs, kHour);
    }
    // The page answers; the notice says so, and leads back to the page.
    void letThePageGo() {
        later->give(tazu::test::ScriptedReply::html("ok"));
        ASSERT_TRUE(on.backToThePage()) << "the notice of the page that answered did not lead back to it";
    }
    QObject& gate() const { return *keyGateOf(*on.page); }
    // How often the page sent its form in this flow.
    std::size_t timesSent() const { return pages.server().requestCount("/return") - sentBefore; }
    // Return on the page: the code it sends, or "" when it sends none.
    QString sendWithReturn() {
        on.shown.key(Qt::Key_Return);
        if (!zelvo::test::waitFor([&] { return timesSent() > 0; })) return {};
        return sentCode(pages);
    }

    const PagesOfTheFlow& pages;
    const std::size_t sentBefore;
    std::shared_ptr<tazu::test::LaterReply> later = std::make_shared<tazu::test::LaterReply>();
    FlowOnThePage on;
};

// A customer reading a code from a phone types on while the notice shows: every digit waits
// for the page with those typed before and reaches it in order once it answers, and the code is
// sent whole. Before, the digits typed after the notice's first moment were lost, and the page
// sent "123".
TEST(SlowPage, DigitsTypedWhileTheNoticeShowsReachTheBanksPageInOrder) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    const PagesOfTheFlow pages(kSlowChallenge);
    for (const auto& row : pages.rows) {
        SCOPED_TRACE(row.what);
        BusyPastTheNotice busy(pages, row, shown);
        busy.reachTheNotice();
        if (HasFatalFailure()) return;
        // Past the notice's first moment, in which keys still count as pressed on the page.
        busy.gate().setProperty("noticeArrival", 0);
        for (const Qt::Key digit : {Qt::Key_5, Qt::Key_6}) busy.on.shown.key(digit);
        EXPECT_TRUE(busy.on.noticeShown()) << "a digit answered the notice";
        EXPECT_EQ(busy.on.title(), QStringLiteral("code:123")) << "a key went to the busy page";

        busy.letThePageGo();
        if (HasFatalFailure()) return;
        EXPECT_EQ(busy.sendWithReturn(), QStringLiteral("123456"));
        EXPECT_TRUE(busy.on.flow.finishes.empty());
    }
}

// The page answers while its notice shows, and the customer, who has not yet heard so, presses
// Return a moment later, meaning Wait: the notice, which now says that the page responds again,
// takes it (Back to the page, or nothing while its new button takes no press), and the bank's
// form is not sent; the code typed on is sent whole by the next Return on the page. Before, the
// notice went by itself, and a Return 0.6 s to 1 s later sent the form a digit short.
TEST(SlowPage, AReturnAfterThePageAnsweredUnderItsNoticeNeverSendsTheBanksForm) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    const PagesOfTheFlow pages(kSlowChallenge);
    for (const int afterMs : {600, 1200}) {
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + ", Return " + std::to_string(afterMs) + " ms after the answer");
            BusyPastTheNotice busy(pages, row, shown);
            busy.reachTheNotice();
            if (HasFatalFailure()) return;
            busy.gate().setProperty("noticeArrival", 0);
            busy.later->give(tazu::test::ScriptedReply::html("ok"));
            ASSERT_TRUE(zelvo::test::waitFor([&] {
                return busy.on.flow.viewModel().alertTitle() == QLatin1String("Page responding again");
            })) << "the page's answer was not told";
            QTest::qWait(afterMs);
            busy.on.shown.key(Qt::Key_Return);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return busy.on.keysInThePage() || busy.on.alertTakesPresses(); }));
            if (busy.on.alertShown()) {
                ASSERT_TRUE(busy.on.backToThePage());
            }
            busy.on.shown.key(Qt::Key_5);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return busy.on.title() == QLatin1String("code:12345") || busy.timesSent() > 0; }))
                << busy.on.title().toStdString();
            ASSERT_EQ(busy.timesSent(), 0U) << "the Return meant for the notice sent the form";
            EXPECT_EQ(busy.sendWithReturn(), QStringLiteral("12345"));
            EXPECT_EQ(busy.timesSent(), 1U);
        }
    }
}

// A key pressed on the page's Submit as its renderer ends reaches the window only once the
// failure has taken the page's place, as a screen reader's bridge hands keys on: a copy, with no
// time of its own, once the screen reader has seen it. It does not press the failure's Close;
// a key pressed once the failure is shown does, and the flow ends once. Before, that first Return
// closed the flow before the failure could even be heard.
TEST(HungPage, AKeyPressedAsABanksPageStopsNeverActsOnItsFailure) {
    const PagesOfTheFlow pages(kChallenge);
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const auto& row : pages.rows) {
        SCOPED_TRACE(row.what);
        FlowOnThePage on(pages, row, shown);
        ASSERT_NE(on.page, nullptr) << "the page never showed";
        {
            const PatientKeys patient(*on.page);
            ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
            on.shown.key(Qt::Key_Tab);
            ASSERT_TRUE(on.pageMakes(QStringLiteral("focus:submit")));
        }

        // The moment for which the failure takes no key lasts until the test ends it.
        QObject* hold = on.view->property("navigation").value<QQuickItem*>()->findChild<QObject*>(QStringLiteral("arrivalHold"));
        ASSERT_NE(hold, nullptr);
        const QVariant holdFor = hold->property("duration");
        hold->setProperty("duration", zelvo::test::kEventBoundMs);
        const auto renderer = static_cast<pid_t>(on.page->property("renderProcessPid").toLongLong());
        ASSERT_TRUE(zelvo::test::isOurRenderer(renderer)) << renderer << " is no renderer of this process";
        ASSERT_EQ(::kill(renderer, SIGKILL), 0);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.failureText("pageLoadErrorTitle").isEmpty(); }))
            << "the failure never showed";
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(&shown.window, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
        }
        QCoreApplication::sendPostedEvents(&shown.window);
        QCoreApplication::processEvents();
        EXPECT_TRUE(on.flow.finishes.empty()) << "the Return pressed on the page closed the flow";

        EXPECT_FALSE(on.takesPresses());
        QMetaObject::invokeMethod(hold, "complete");
        hold->setProperty("duration", holdFor);
        ASSERT_TRUE(on.takesPresses());
        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.finishes.empty(); })) << "one Return did not leave";
        QTest::qWait(500);
        EXPECT_EQ(on.flow.finishes, std::vector<std::string>{"byUser"});
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
