#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include "Platform/qt/ItemTree.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/EventBound.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/webengine/PageScreens.h"

// The flow's pages in the real engine, shown by the flow's root over fakes of the core, in a
// window that has the keyboard: what the tests of a page that stops working or hangs share.
namespace mobileSDK_UI::test {

inline std::unique_ptr<QQuickItem> rootViewOver(QQmlEngine& engine, RootViewModelProtocol& viewModel, QQuickWindow& window) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)}})));
    EXPECT_NE(view, nullptr) << component.errorString().toStdString();
    if (!view) return nullptr;
    view->setParentItem(window.contentItem());
    view->setSize(window.size());
    return view;
}

// What a screen reader says of a page's failure that has the focus: its title and its words.
inline QString failureHeard(const char* words) { return QStringLiteral("Page not available. ") + QLatin1String(words); }

// The 3-D Secure page and the alternative method's payment page, each given as `html` and shown
// by the flow, and what the customer is told once it stopped working or does not respond.
class PagesOfTheFlow {
public:
    struct Row {
        const char* what;
        std::function<void(RootHarness&)> showPage;
        QString stoppedWords;
        QString notRespondingWords;
        // What the notice that it did not respond says once it answers.
        QString respondingAgainWords;
    };

    explicit PagesOfTheFlow(const std::string& html) {
        server_.on("/aps", tazu::test::ScriptedReply::html(html));
        challenge_->html = html;
        // On the page server's origin, so that the page may ask it for more.
        challenge_->load = "https://acs.example.test:" + std::to_string(server_.port()) + "/challenge";
        bank_->type = PaymentMethodType::Aps;
        bank_->methodCode = "bank";
        bank_->url = "https://acs.example.test:" + std::to_string(server_.port()) + "/aps";
        rows = {
            {"the 3-D Secure page", [this](RootHarness& flow) { showChallenge(flow); },
             failureHeard("The bank's page stopped working. Close it and try again."),
             QStringLiteral("The bank's page is not responding. What you type is kept for it. You can wait for it or cancel the payment."),
             QStringLiteral("The bank's page is responding again. What you typed reaches it when you go back to it.")},
            {"the payment page", [this](RootHarness& flow) { flow.dispatch(PaymentMethodsIntent::PayAPS{bank_}); },
             failureHeard("The payment page stopped working. Close it and try again."),
             QStringLiteral("The payment page is not responding. What you type is kept for it. You can wait for it or cancel the payment."),
             QStringLiteral("The payment page is responding again. What you typed reaches it when you go back to it.")},
        };
    }

    void showChallenge(RootHarness& flow) const {
        flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"123", "4111111111111111", 30, 12, "A B", false, {}});
        flow.payEvent(PayEvent::OnThreeDSecure{challenge_, false, nullptr});
    }
    std::shared_ptr<ScreenMethod> bank() const { return bank_; }
    // Serves both pages' origin: what else a page asks for there is the test's.
    tazu::test::TestHttpsServer& server() const { return server_; }

    std::vector<Row> rows;

private:
    mutable tazu::test::TestHttpsServer server_;
    std::shared_ptr<ScreenPage> challenge_ = std::make_shared<ScreenPage>();
    std::shared_ptr<ScreenMethod> bank_ = std::make_shared<ScreenMethod>();
};

// A window of a phone's size with the keyboard, where the flow's root is shown.
struct ShownFlows {
    ShownFlows() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(390, 844);
        window.show();
        window.requestActivate();
        active = QTest::qWaitForWindowActive(&window);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWindow* typedInto = QGuiApplication::focusWindow();
        QTest::keyClick(typedInto ? typedInto : &window, key, modifiers);
    }

    // The flow's root over `flow`, filling the window.
    std::unique_ptr<QQuickItem> rootOver(RootViewModelProtocol& flow) { return rootViewOver(engine, flow, window); }

    QQmlEngine engine;
    QQuickWindow window;
    bool active = false;
};

// The object of the web view that holds the customer's keys for the page, held by the engine's view.
__attribute__((no_sanitize("vptr"))) inline QObject* keyGateOf(QQuickItem& page) {
    return page.findChild<QObject*>(QStringLiteral("keyGate"), Qt::FindDirectChildrenOnly);
}

// Kills the renderer of the page below `view`, and waits until the page's failure shows.
inline void killThePageUntilItsFailureShows(QQuickItem* view) {
    zelvo::test::killTheRendererOnceShown([&] { return zelvo::test::webPageIn(view); });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::shownItemNamed(view, QStringLiteral("pageLoadError")) != nullptr; }))
        << "the failure never showed";
}

// The page below `view` once its renderer has run it, it has loaded and its document is on the
// screen, or null if it never is. Loaded is not yet shown: a page may load before its first frame,
// and a key typed into a document before it showed is dropped there. The SDK's script in each
// document knows when it showed, and is asked in its own world as the key gate asks it; the view
// is there as soon as the flow shows its screen, before its document is.
inline QQuickItem* pageOnceShown(QQuickItem* view) {
    QQuickItem* page = nullptr;
    QPointer<QObject> guard;
    const bool shown = zelvo::test::waitFor([&] {
        page = zelvo::test::webPageIn(view);
        if (!page) return false;
        if (!guard || guard->parent() != page) {
            QQmlComponent component(qmlEngine(view));
            component.setData("import QtQml\n"
                              "import QtWebEngine\n"
                              "QtObject {\n"
                              "    property var page\n"
                              "    property bool shown: false\n"
                              "    property bool asking: false\n"
                              "    function ask() {\n"
                              "        if (asking) return;\n"
                              "        asking = true;\n"
                              "        page.runJavaScript('globalThis.keyGuard ? Number.isFinite(keyGuard.shownAt()) : false',\n"
                              "                           WebEngineScript.ApplicationWorld, answer => { shown = answer === true; asking = false; });\n"
                              "    }\n"
                              "}\n",
                              QUrl());
            // It lives as long as the page, which may still answer after this wait.
            guard = component.createWithInitialProperties({{QStringLiteral("page"), QVariant::fromValue<QObject*>(page)}});
            if (!guard) {
                ADD_FAILURE() << component.errorString().toStdString();
                return false;
            }
            guard->setParent(page);
        }
        if (!guard->property("shown").toBool()) {
            QMetaObject::invokeMethod(guard.data(), "ask");
            return false;
        }
        return page->property("title").toString() == QLatin1String(zelvo::test::kShownTitle) && !page->property("loading").toBool();
    });
    return shown ? page : nullptr;
}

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
    // Tab from the sheet until the keys are in the page, whatever the page does with them: each
    // Tab once the one before has moved the focus, however long the machine takes.
    bool tabIntoThePage() const {
        for (int tab = 0; tab < 6 && !keysInThePage(); ++tab) {
            QQuickItem* before = shown.window.activeFocusItem();
            shown.key(Qt::Key_Tab);
            zelvo::test::waitFor([&] { return shown.window.activeFocusItem() != before || keysInThePage(); });
        }
        return keysInThePage();
    }
    bool alertShown() { return flow.viewModel().alertShown(); }
    bool noticeShown() { return alertShown() && flow.viewModel().alertTitle() == QLatin1String("Page not responding"); }
    // The shown alert takes presses: its first moment has passed, for its buttons and, for the
    // notice that the page does not respond, for the keys too. Keys that reach the window within
    // the key gate's `noticeArrival` of that notice count as pressed on the page before it showed,
    // on the wall clock, whatever the alert's own hold (on the animation clock) says: that long
    // from when the test first saw the alert open is past it.
    bool alertTakesPresses() {
        auto* alert = view->property("alert").value<QObject*>();
        if (!alert || !alert->property("opened").toBool()) {
            alertSeenOpen.invalidate();
            return false;
        }
        if (!alertSeenOpen.isValid()) alertSeenOpen.start();
        if (!alert->property("takesPresses").toBool()) return false;
        const QObject* gate = page ? keyGateOf(*page) : nullptr;
        return !noticeShown() || !gate || alertSeenOpen.elapsed() >= gate->property("noticeArrival").toInt();
    }
    void gateTimes(int answer, int silence) const {
        QObject* gate = keyGateOf(*page);
        ASSERT_NE(gate, nullptr) << "no key gate";
        gate->setProperty("answerTimeout", answer);
        gate->setProperty("silenceTimeout", silence);
    }
    // Once the page told as not responding has answered, the notice says so: Return on its Back
    // to the page, once it takes presses, leads the keys back into the page.
    bool backToThePage() {
        if (!zelvo::test::waitFor([&] { return alertShown() && flow.viewModel().alertTitle() == QLatin1String("Page responding again"); }) ||
            !zelvo::test::waitFor([&] { return alertTakesPresses(); })) {
            return false;
        }
        shown.key(Qt::Key_Return);
        return zelvo::test::waitFor([&] { return !alertShown() && keysInThePage(); });
    }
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
    // Since when the test has seen the alert open.
    QElapsedTimer alertSeenOpen;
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

}  // namespace mobileSDK_UI::test
