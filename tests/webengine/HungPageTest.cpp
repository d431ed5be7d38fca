// A bank's page whose renderer hangs (stopped by a signal, or a script of the page's own that
// never ends), met with the keyboard in the real engine: Escape, Tab and Shift+Tab still reach
// the sheet, keys pressed meanwhile never reach the page later, a page that answers no key for a
// while is told as not responding and is left with one key, and the flow ends once. A page that
// answers keeps its keys as before. And a key pressed on a page as its renderer ends never acts
// on the failure that takes the page's place.
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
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

enum class Hang { Stopped, Looping };

// The object of the web view that holds the customer's keys for the page, held by the engine's view.
__attribute__((no_sanitize("vptr"))) QObject* keyGateOf(QQuickItem& page) {
    return page.findChild<QObject*>(QStringLiteral("keyGate"), Qt::FindDirectChildrenOnly);
}

const char* name(Hang hang) { return hang == Hang::Stopped ? "a stopped renderer" : "a script that never ends"; }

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

// One flow with the challenge or the payment page shown, and the keys in its code field.
struct FlowOnThePage {
    FlowOnThePage(const PagesOfTheFlow& pages, const PagesOfTheFlow::Row& row, ShownFlows& shownFlows) : shown(shownFlows) {
        flow.initWith({cardMethod(), pages.bank()});
        view = shown.rootOver(flow.viewModel());
        if (!view) return;
        row.showPage(flow);
        page = pageOnceShown(view.get());
        if (!page) return;
        close = zelvo::test::shownItemNamed(view.get(), QStringLiteral("closeButton"));
    }
    ~FlowOnThePage() {
        // A flow still shown ends before its window: nothing of it is left for the next.
        view.reset();
        QCoreApplication::processEvents();
    }

    QString title() const { return page ? page->property("title").toString() : QString(); }
    bool pageMakes(const QString& expected) const {
        return zelvo::test::waitFor([&] { return title() == expected; });
    }
    // Tab from the sheet into the page, whose first control is the code field.
    bool tabIntoTheCodeField() const {
        for (int tab = 0; tab < 6 && title() != QLatin1String("focus:code"); ++tab) {
            shown.key(Qt::Key_Tab);
            zelvo::test::waitFor([&] { return title() == QLatin1String("focus:code") || !keysInThePage(); });
        }
        return title() == QLatin1String("focus:code");
    }
    bool keysInThePage() const { return platform::webPageOf(shown.window.activeFocusItem()) == page; }
    bool alertShown() { return flow.viewModel().alertShown(); }
    bool takesPresses() const {
        auto* navigation = view->property("navigation").value<QQuickItem*>();
        return navigation && navigation->property("takesPresses").toBool();
    }
    QString failureText(const char* part) const {
        QQuickItem* item = zelvo::test::shownItemNamed(view.get(), QLatin1String(part));
        return item ? item->property("text").toString() : QString();
    }

    ShownFlows& shown;
    RootHarness flow;
    std::unique_ptr<QQuickItem> view;
    QQuickItem* page = nullptr;
    QQuickItem* close = nullptr;
};

// While it lives, the keys for `page` wait for the page's answer as long as a test waits: a page
// that answers is never taken for a hung one, however busy the machine. Then as the SDK has it.
class PatientKeys {
public:
    explicit PatientKeys(QQuickItem& page) : gate_(keyGateOf(page)) {
        EXPECT_NE(gate_, nullptr) << "no key gate";
        if (!gate_) return;
        answerTimeout_ = gate_->property("answerTimeout");
        gate_->setProperty("answerTimeout", zelvo::test::kEventBoundMs);
    }
    ~PatientKeys() {
        if (gate_) gate_->setProperty("answerTimeout", answerTimeout_);
    }
    PatientKeys(const PatientKeys&) = delete;
    PatientKeys& operator=(const PatientKeys&) = delete;

private:
    QPointer<QObject> gate_;
    QVariant answerTimeout_;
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

// The renderer stays hung: once the keys have left it and a while has passed with no answer,
// the page is told as not responding in place of the page, and one Return leaves; the flow ends
// once. Before, every key stayed with the hung page and nothing was ever told.
TEST(HungPage, ABanksPageThatAnswersNoKeyIsToldAsNotRespondingAndLeftWithOneKey) {
    const PagesOfTheFlow pages(kChallenge);
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const Hang hang : {Hang::Stopped, Hang::Looping}) {
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + " with " + name(hang));
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            ASSERT_NE(on.close, nullptr);
            keysOnAPageThatAnswers(on);
            if (HasFatalFailure()) return;

            HungRenderer renderer(*on.page, hang, shown);
            keysLeaveTheHungPage(on);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.failureText("pageLoadErrorTitle").isEmpty(); }))
                << "the hung page was never told as not responding";
            EXPECT_EQ(on.failureText("pageLoadErrorTitle"), QStringLiteral("Page not responding"));
            EXPECT_EQ(on.failureText("pageLoadErrorMessage"), row.notRespondingWords);
            EXPECT_EQ(zelvo::test::webPageIn(on.view.get()), nullptr) << "the hung page is still there";
            EXPECT_TRUE(on.flow.finishes.empty());

            ASSERT_TRUE(zelvo::test::waitFor([&] { return on.takesPresses(); }));
            on.shown.key(Qt::Key_Return);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.finishes.empty(); })) << "one Return did not leave";
            renderer.resume();
            QTest::qWait(500);
            EXPECT_EQ(on.flow.finishes, std::vector<std::string>{"byUser"});
            EXPECT_FALSE(on.alertShown()) << on.flow.viewModel().alertTitle().toStdString();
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
