// The keys of a web page that answers late or not at all, with a stand-in for the page whose
// answers the test gives: nothing typed on it is lost or reordered while the customer stays on
// it, Escape, Tab and Shift+Tab leave it once it is silent, it is told as not responding only
// while the keys are in it, the notice takes only the keys it uses, nothing typed into one
// document reaches the next, and F6 leaves a page whatever it does with keys. The real engine's
// pages meet the same in tests/webengine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/EventBound.h"

namespace mobileSDK_UI {
namespace {

// A page (it takes every key it is given, Tab too, and writes it down), the controls before and
// after it, an alert over them, and the page's key gate. Keys the page leaves unused go to its
// parent, as the engine hands them on.
constexpr const char* kScene = R"(
import QtQuick
import QtQuick.Controls.Basic
import mobileSDK_UI

Window {
    id: window

    visible: true
    width: 300
    height: 300
    property string given: ""
    property string passedOn: ""
    property string alertGot: ""
    property int lastAsk: 0
    property int told: 0
    property int respondingAgain: 0
    property int entered: 0
    property string released: ""

    function named(event) {
        switch (event.key) {
        case Qt.Key_Return: return "<ret>";
        case Qt.Key_Escape: return "<esc>";
        case Qt.Key_Tab: return "<tab>";
        case Qt.Key_Backtab: return "<backtab>";
        case Qt.Key_Space: return "<space>";
        case Qt.Key_Backspace: return "<bs>";
        case Qt.Key_Left: return "<left>";
        case Qt.Key_F6: return "<f6>";
        default: return event.text;
        }
    }

    Item { objectName: "before"; width: 10; height: 10; activeFocusOnTab: true }
    Item {
        y: 20
        width: 100
        height: 100
        Keys.onPressed: event => { window.passedOn += window.named(event); event.accepted = true; }
        Item {
            id: page

            objectName: "page"
            anchors.fill: parent
            activeFocusOnTab: true
            // As a view's document changes.
            signal urlChanged
            Keys.onPressed: event => { window.given += window.named(event); event.accepted = true; }
            Keys.onReleased: event => { window.released += window.named(event); event.accepted = true; }
        }
    }
    Item { objectName: "after"; y: 130; width: 10; height: 10; activeFocusOnTab: true }
    Popup {
        objectName: "alert"
        focus: true
        Item {
            width: 10
            height: 10
            focus: true
            Keys.onPressed: event => { window.alertGot += window.named(event); event.accepted = true; }
        }
    }
    PageKeyGate {
        objectName: "gate"
        view: page
        onAskPage: ask => window.lastAsk = ask
        onNotResponding: window.told += 1
        onRespondingAgain: window.respondingAgain += 1
        onKeysEntered: window.entered += 1
    }
}
)";

constexpr int kHour = 3'600'000;

class Scene {
public:
    Scene() {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_);
        component.setData(kScene, QUrl());
        made_.reset(component.create());
        window = qobject_cast<QQuickWindow*>(made_.get());
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        if (!window) return;
        gate = window->findChild<QObject*>(QStringLiteral("gate"));
        alert = window->findChild<QObject*>(QStringLiteral("alert"));
        ready = QTest::qWaitForWindowExposed(window) && gate && alert;
    }

    QQuickItem* item(const char* name) const { return window->findChild<QQuickItem*>(QLatin1String(name)); }
    QString text(const char* property) const { return window->property(property).toString(); }
    int count(const char* property) const { return window->property(property).toInt(); }
    bool focused(const char* name) const { return window->activeFocusItem() == item(name); }

    void timeouts(int answer, int silence) {
        gate->setProperty("answerTimeout", answer);
        gate->setProperty("silenceTimeout", silence);
    }
    // A key pressed and let go, as the window gets it, with nothing else run meanwhile.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(window, &event);
        }
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) type(static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')), Qt::NoModifier, QString(QLatin1Char(*c)));
    }
    // The page's document `document` answers the last question, having shown something or not.
    void answer(int document = 1, bool shown = true) const { answer(count("lastAsk"), document, shown); }
    void answer(int ask, int document, bool shown) const {
        QMetaObject::invokeMethod(gate, "pageAnswered", Q_ARG(int, ask), Q_ARG(QVariant, QVariant(document)), Q_ARG(bool, shown));
    }
    // Runs what is due now: timers of no length and moves of the focus, each in its turn.
    static void settle() {
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    }
    // The keys in the page, and its question on their arrival answered; nothing is timed yet.
    bool keysInThePage() {
        if (!ready) return false;
        timeouts(kHour, kHour);
        item("page")->forceActiveFocus();
        settle();
        const int asked = count("lastAsk");
        answer();
        return focused("page") && asked > 0;
    }
    bool waitFor(const std::function<bool()>& condition) const {
        return QTest::qWaitFor(condition, zelvo::test::kEventBoundMs);
    }

    QQuickWindow* window = nullptr;
    QObject* gate = nullptr;
    QObject* alert = nullptr;
    bool ready = false;

private:
    QQmlEngine engine_;
    std::unique_ptr<QObject> made_;
};

// Keys typed while the page is silent wait for it, past the moment Escape and Tab stop waiting,
// and reach it in order once it answers. Before, what waited then was dropped.
TEST(PageKeyGate, KeysWaitForThePagesAnswerAndReachItInOrderHoweverLate) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.type("12");
    EXPECT_EQ(scene.text("given"), QString()) << "a key went to a page that had not answered";
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12"));

    scene.timeouts(0, kHour);
    scene.type("34");
    Scene::settle();
    scene.type("5");
    scene.type(Qt::Key_Return);
    Scene::settle();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12"));
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12345<ret>")) << "keys typed into a slow page were lost";
    EXPECT_EQ(scene.count("told"), 0);
    EXPECT_TRUE(scene.focused("page"));
}

// Once the page is silent, Escape, Tab and Shift+Tab leave it (the first of them among the
// waiting keys as the answer time passes, later ones at once), and nothing typed before reaches
// the page afterwards, whenever it answers.
TEST(PageKeyGate, EscapeTabAndShiftTabLeaveASilentPageAndWhatWasTypedBeforeNeverReachesIt) {
    struct Row {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focusedAfter;
        const char* passedOn;
    };
    const std::vector<Row> rows{
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "page", "<esc>"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "after", ""},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "before", ""},
    };
    for (const auto& row : rows) {
        for (const bool typedBeforeTheAnswerTime : {true, false}) {
            SCOPED_TRACE(std::string(row.what) + (typedBeforeTheAnswerTime ? " waiting" : " once silent"));
            Scene scene;
            ASSERT_TRUE(scene.keysInThePage());
            scene.timeouts(0, kHour);
            scene.type("12");
            if (typedBeforeTheAnswerTime) scene.type(row.key, row.modifiers);
            Scene::settle();
            if (!typedBeforeTheAnswerTime) scene.type(row.key, row.modifiers);
            Scene::settle();
            EXPECT_TRUE(scene.focused(row.focusedAfter));
            EXPECT_EQ(scene.text("passedOn"), QLatin1String(row.passedOn));
            scene.answer();
            Scene::settle();
            EXPECT_EQ(scene.text("given"), QString()) << "typed before the customer left, given after";
        }
    }
}

// The page is told as not responding only while the keys are in it: as the silence ends, or
// once the keys come back to a page still silent. A page that hangs before anything was typed is
// found out as the keys reach it. Keys the customer took elsewhere never reach the page later.
TEST(PageKeyGate, ASilentPageIsToldAsNotRespondingWhileTheKeysAreInIt) {
    {
        SCOPED_TRACE("keys typed into it");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        scene.answer();
        EXPECT_EQ(scene.count("respondingAgain"), 1);
        EXPECT_EQ(scene.text("given"), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("keys taken elsewhere, then back");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        scene.item("after")->forceActiveFocus();
        Scene::settle();
        EXPECT_EQ(scene.count("told"), 0) << "told while the customer was elsewhere";
        scene.item("page")->forceActiveFocus();
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        scene.answer();
        Scene::settle();
        EXPECT_EQ(scene.text("given"), QString()) << "typed before the customer left, given after";
    }
    {
        SCOPED_TRACE("silent before the keys reach it");
        Scene scene;
        ASSERT_TRUE(scene.ready);
        scene.timeouts(0, 0);
        scene.item("page")->forceActiveFocus();
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; })) << "a page hung from its load was never told";
    }
}

// While the notice has the keys, what was typed into the page waits for it, with the keys that
// reach the window in the notice's first moments (pressed before it showed); once the page
// answers, they all reach it as the keys come back. Later keys are the notice's when it uses
// them (they move among and press its buttons); what else is typed meanwhile waits for the page
// with the rest, in order. Before, a digit typed on the notice was lost.
TEST(PageKeyGate, TheNoticeTakesOnlyTheKeysItUsesAndWhatElseIsTypedWaitsForThePage) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.timeouts(0, 0);
    scene.gate->setProperty("noticeArrival", kHour);
    scene.type("12");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
    QMetaObject::invokeMethod(scene.alert, "open");
    Scene::settle();
    ASSERT_FALSE(scene.focused("page"));
    scene.type("3");
    scene.type(Qt::Key_Return);
    EXPECT_EQ(scene.text("alertGot"), QString()) << "a key pressed before the notice acted on it";
    scene.gate->setProperty("noticeArrival", 0);
    scene.type("4");
    scene.type(Qt::Key_Tab);
    scene.type(Qt::Key_Backspace);
    scene.type(Qt::Key_Left);
    scene.type("5");
    scene.type(Qt::Key_Space);
    scene.type(Qt::Key_Escape);
    EXPECT_EQ(scene.text("alertGot"), QStringLiteral("<tab><left><space><esc>"));

    scene.answer();
    EXPECT_EQ(scene.count("respondingAgain"), 1);
    EXPECT_EQ(scene.text("given"), QString()) << "given while the notice had the keys";
    QMetaObject::invokeMethod(scene.alert, "close");
    scene.item("page")->forceActiveFocus();
    ASSERT_TRUE(scene.waitFor([&] { return !scene.text("given").isEmpty(); }));
    EXPECT_EQ(scene.text("given"), QStringLiteral("123<ret>4<bs>5"));
}

// A key that presses a button and reaches the window within a moment of the notice going by
// itself was meant for the notice: it never reaches the page, nor does its release. Typing goes
// on to the page, and after that moment every key does. Before, a Return meant for Wait sent
// the page's form.
TEST(PageKeyGate, AButtonsKeyJustAfterTheNoticeWentByItselfNeverActsOnThePage) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        scene.gate->setProperty("noticeArrival", kHour);
        scene.answer();
        ASSERT_EQ(scene.count("respondingAgain"), 1);
        ASSERT_EQ(scene.text("given"), QStringLiteral("1"));
        scene.type(key);
        scene.type("2");
        scene.answer();
        EXPECT_EQ(scene.text("given"), QStringLiteral("12")) << "the notice's key reached the page";
        EXPECT_EQ(scene.text("passedOn"), QString());
        EXPECT_EQ(scene.text("released"), QStringLiteral("12"));

        scene.gate->setProperty("noticeArrival", 0);
        scene.type(Qt::Key_Return);
        scene.answer();
        EXPECT_EQ(scene.text("given"), QStringLiteral("12<ret>"));
    }
}

// A key waits for the document it was typed into, the one that answered last: when another
// document answers (the page went elsewhere), what waited is dropped, and only what is typed
// into the new one reaches it. An answer to a question asked before the view's document changed
// never counts, nor takes the notice away. Before, what waited reached whichever document
// answered.
TEST(PageKeyGate, KeysTypedIntoADocumentNeverReachTheNextOne) {
    {
        SCOPED_TRACE("another document answers");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.type("12");
        scene.answer(2);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed into one document reached the next";
        scene.type("3");
        scene.answer(2);
        EXPECT_EQ(scene.text("given"), QStringLiteral("3"));
    }
    {
        SCOPED_TRACE("the document changes while the notice shows");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        const int askedBefore = scene.count("lastAsk");
        QMetaObject::invokeMethod(scene.item("page"), "urlChanged");
        ASSERT_GT(scene.count("lastAsk"), askedBefore) << "not asked anew as the document changed";
        scene.answer(askedBefore, 1, true);
        EXPECT_EQ(scene.count("respondingAgain"), 0) << "the document on its way out took the notice away";
        EXPECT_EQ(scene.text("given"), QString());
        scene.answer(2);
        EXPECT_EQ(scene.count("respondingAgain"), 1);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed into one document reached the next";
    }
    {
        SCOPED_TRACE("the next document has shown nothing yet");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.type("5");
        scene.answer(2, false);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed into one document reached the next";
        // The page before is what is seen: what is typed now is that one's.
        scene.type("6");
        scene.answer(2, false);
        EXPECT_EQ(scene.text("given"), QString()) << "a key reached a document that showed nothing yet";
        const int asked = scene.count("lastAsk");
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("lastAsk") > asked; })) << "never asked again";
        scene.answer(2, true);
        scene.type("7");
        scene.answer(2, true);
        EXPECT_EQ(scene.text("given"), QStringLiteral("7"));
    }
    {
        SCOPED_TRACE("the next document is learnt as the view changes");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        QMetaObject::invokeMethod(scene.item("page"), "urlChanged");
        scene.answer(2);
        scene.type("4");
        scene.answer(2);
        EXPECT_EQ(scene.text("given"), QStringLiteral("4")) << "a key typed into the new document was dropped";
    }
}

// F6 and Shift+F6 take the keys from a page that takes every key (Tab too) to the controls after
// and before it, dropping what waited, and F6 from those controls takes them back into the page.
// The page never gets F6. In an alert, F6 is the alert's.
TEST(PageKeyGate, FSixLeavesAPageThatTakesEveryKeyAndComesBack) {
    struct Row {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        const char* focusedAfter;
    };
    for (const Row& row : {Row{"F6", Qt::NoModifier, "after"}, Row{"Shift+F6", Qt::ShiftModifier, "before"}}) {
        SCOPED_TRACE(row.what);
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        EXPECT_EQ(scene.count("entered"), 1);
        scene.type(Qt::Key_Tab);
        scene.answer();
        EXPECT_EQ(scene.text("given"), QStringLiteral("<tab>"));
        EXPECT_TRUE(scene.focused("page")) << "the stand-in does not take Tab";

        scene.type("12");
        scene.type(Qt::Key_F6, row.modifiers);
        Scene::settle();
        EXPECT_TRUE(scene.focused(row.focusedAfter));
        scene.answer();
        Scene::settle();
        EXPECT_EQ(scene.text("given"), QStringLiteral("<tab>")) << "typed before the customer left, given after";

        scene.type(Qt::Key_F6, row.modifiers);
        Scene::settle();
        EXPECT_TRUE(scene.focused("page")) << "F6 did not lead back into the page";
        EXPECT_EQ(scene.count("entered"), 2);
        scene.answer();
        scene.type("3");
        scene.answer();
        EXPECT_EQ(scene.text("given"), QStringLiteral("<tab>3"));
        EXPECT_EQ(scene.text("released").count(QStringLiteral("<f6>")), 0);

        QMetaObject::invokeMethod(scene.alert, "open");
        Scene::settle();
        scene.type(Qt::Key_F6);
        Scene::settle();
        EXPECT_EQ(scene.text("alertGot"), QStringLiteral("<f6>"));
        EXPECT_FALSE(scene.focused("page"));
    }
}

// Waiting gives the page another silence before it is told again; it is told once a silence.
TEST(PageKeyGate, WaitingGivesThePageAnotherSilenceBeforeItIsToldAgain) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.timeouts(0, 0);
    scene.type("1");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
    Scene::settle();
    EXPECT_EQ(scene.count("told"), 1);
    QMetaObject::invokeMethod(scene.gate, "waitForPage");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 2; }));
    scene.answer();
    EXPECT_EQ(scene.count("respondingAgain"), 1);
    EXPECT_EQ(scene.text("given"), QStringLiteral("1"));
}

}  // namespace
}  // namespace mobileSDK_UI
