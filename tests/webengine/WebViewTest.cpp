#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "mobileSDK_UI/components/WebNavigationPolicy.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/webengine/PlainHttpLog.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

using zelvo::test::waitFor;

TEST(WebNavigationPolicy, PagesMayOnlyGoToHttpsAndTheEmptyPage) {
    using Decision = WebNavigationPolicy::Decision;
    struct Row {
        const char* url;
        bool byView;
        bool intercepted;
        Decision expected;
    };
    const Row rows[] = {
        {"https://acs.example/challenge", false, false, Decision::Accept},
        {"https://return.example/done", false, true, Decision::Intercept},
        {"about:blank", true, false, Decision::Accept},
        {"data:text/html,<b>x</b>", true, false, Decision::Accept},
        {"data:text/html,<b>x</b>", false, false, Decision::Refuse},
        {"about:blank", false, false, Decision::Refuse},
        {"http://acs.example/challenge", false, false, Decision::Refuse},
        {"http://acs.example/challenge", true, false, Decision::Refuse},
        {"http://return.example/done", false, true, Decision::Refuse},
        {"javascript:alert(1)", false, false, Decision::Refuse},
        {"file:///etc/passwd", true, false, Decision::Refuse},
        {"https://", false, false, Decision::Refuse},
        // What a page starts, a new window included, never counts as the view's own.
        {"about:srcdoc", false, false, Decision::Refuse},
        {"blob:https://acs.example/6f1c2d", false, false, Decision::Refuse},
        {"file:///etc/passwd", false, false, Decision::Refuse},
        {"", false, false, Decision::Refuse},
        // Only the empty page and a data page are the view's own; it types nothing else unjudged.
        {"javascript:alert(1)", true, false, Decision::Refuse},
        {"blob:https://acs.example/6f1c2d", true, false, Decision::Refuse},
        {"about:srcdoc", true, false, Decision::Refuse},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WebNavigationPolicy::decide(QUrl(QString::fromUtf8(row.url)), row.byView, row.intercepted), row.expected)
            << row.url;
    }
}

TEST(WebNavigationPolicy, OnlyAnHttpsAddressWithAHostMayBeHandedToTheView) {
    const std::pair<const char*, bool> rows[] = {
        {"https://acs.example/challenge", true},
        {"https://127.0.0.1:8443/aps?session=1", true},
        {"http://acs.example/challenge", false},
        {"javascript:fetch('https://acs.example')", false},
        {"data:text/html,<b>x</b>", false},
        {"about:blank", false},
        {"blob:https://acs.example/6f1c2d", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [url, expected] : rows) {
        EXPECT_EQ(WebNavigationPolicy::isPageAddress(QUrl(QString::fromUtf8(url))), expected) << url;
    }
}

// A real page in the real engine, offscreen. As root the engine's sandbox cannot start, so CTest
// runs this executable with QTWEBENGINE_DISABLE_SANDBOX=1 (tests only; the SDK never sets it).
// Nothing leaves the machine: the page is given as text and the address it posts to is the
// owner's own, which the view reports instead of loading.
class RealWebView : public ::testing::Test {
protected:
    void SetUp() override {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import mobileSDK_UI
            WebView {
                width: 400; height: 400
                interceptNavigation: url => url.startsWith("https://return.example/")
            })",
                          QUrl());
        view.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(view, nullptr) << component.errorString().toStdString();
        window.resize(400, 400);
        view->setParentItem(window.contentItem());
        window.show();
        // Clicks and keys reach the page only in an active window, through the focused view.
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view->forceActiveFocus();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(RealWebView, APageThatPostsToTheReturnAddressIsStoppedThereAndReported) {
    QSignalSpy intercepted(view.get(), SIGNAL(intercepted(QString)));
    const QString page = QStringLiteral(
        "<html><body><form method='post' action='https://return.example/done?md=42'>"
        "<input type='hidden' name='PaRes' value='abc'></form>"
        "<script>document.forms[0].submit();</script></body></html>");
    QVariantMap task;
    task.insert(QStringLiteral("html"), page);
    task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example/challenge")));
    view->setProperty("task", task);

    ASSERT_TRUE(waitFor([&] { return !intercepted.isEmpty(); })) << "the page never reached its return address";
    EXPECT_EQ(intercepted.first().first().toString(), QStringLiteral("https://return.example/done?md=42"));
}

TEST_F(RealWebView, AFinishedPageIsReportedWithItsMainFrameAddress) {
    QSignalSpy finished(view.get(), SIGNAL(finished(QString)));
    QVariantMap task;
    task.insert(QStringLiteral("html"), QStringLiteral("<html><body><p>Enter the code</p></body></html>"));
    task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example/challenge")));
    view->setProperty("task", task);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.first().first().toString(), QStringLiteral("https://acs.example/challenge"));
}

TEST_F(RealWebView, APageCannotLeaveHttps) {
    QSignalSpy refused(view.get(), SIGNAL(refused(QString)));
    QVariantMap task;
    task.insert(QStringLiteral("html"),
                QStringLiteral("<html><body><script>location.href='http://plain.example/x';</script></body></html>"));
    task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example/")));
    view->setProperty("task", task);
    ASSERT_TRUE(waitFor([&] { return !refused.isEmpty(); }));
    EXPECT_EQ(refused.first().first().toString(), QStringLiteral("http://plain.example/x"));
}

// A page given as text tries to leave https through a new window, whose load the engine reports
// as typed. Each try is refused and reported, the page stays, and nothing reaches the plain
// server; the page's own request to that server afterwards shows that the way there was open.
TEST_F(RealWebView, ANewWindowIsJudgedAsAPageNavigation) {
    test::PlainHttpLog plain;
    const QString leak = plain.address(QStringLiteral("/leak"));
    const QString leakingScript = QStringLiteral("<script>fetch('%1')<\\/script>").arg(leak);
    struct Row {
        const char* what;
        QString trick;
        QString refusedPrefix;
    };
    const std::vector<Row> rows{
        {"window.open of a data page", QStringLiteral("window.open(\"data:text/html,%1\");").arg(leakingScript),
         QStringLiteral("data:")},
        {"window.open of the empty page", QStringLiteral("window.open(\"about:blank\");"), QStringLiteral("about:blank")},
        {"window.open of a plain address", QStringLiteral("window.open(\"%1\");").arg(leak), leak},
        {"a link to a new window", QStringLiteral("document.getElementById(\"away\").click();"), leak},
    };
    const QUrl base(QStringLiteral("https://acs.example/challenge"));
    int attempt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString stayed = QStringLiteral("stayed %1").arg(++attempt);
        const QString control = QStringLiteral("/control-%1").arg(attempt);
        QSignalSpy refused(view.get(), SIGNAL(refused(QString)));
        QVariantMap task;
        task.insert(QStringLiteral("html"),
                    QStringLiteral("<html><body><a id=\"away\" target=\"_blank\" href=\"%1\">away</a><script>%2\n"
                                   "document.title = \"%3\"; fetch(\"%4\");</script></body></html>")
                        .arg(leak, row.trick, stayed, plain.address(control)));
        task.insert(QStringLiteral("baseUrl"), base);
        view->setProperty("task", task);

        ASSERT_TRUE(waitFor([&] { return !refused.isEmpty(); })) << "the new window was not judged";
        EXPECT_TRUE(refused.first().first().toString().startsWith(row.refusedPrefix))
            << refused.first().first().toString().toStdString();
        ASSERT_TRUE(waitFor([&] { return view->property("title").toString() == stayed && plain.paths().contains(control); }))
            << "the page under the new window did not stay";
        EXPECT_EQ(view->property("url").toUrl(), base);
    }
    EXPECT_FALSE(plain.paths().contains(QStringLiteral("/leak"))) << plain.paths().join(' ').toStdString();
}

// A page that posts a form into a new window: the window the policy admits opens in the view
// with the page's own request, so the server gets the post and its fields; a post to the owner's
// address is stopped there as from the page itself.
TEST_F(RealWebView, AFormPostedIntoANewWindowKeepsItsMethodAndBody) {
    tazu::test::TestHttpsServer server;
    server.on("/issuer/step", tazu::test::ScriptedReply::html("<html><body>step two</body></html>"));
    const QString issuer = QStringLiteral("https://acs.example.test:%1/issuer/step").arg(server.port());
    struct Row {
        const char* what;
        QString action;
        bool reachesServer;
    };
    const Row rows[] = {
        {"to the issuer", issuer, true},
        {"to the return address", QStringLiteral("https://return.example/done?md=42"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QSignalSpy intercepted(view.get(), SIGNAL(intercepted(QString)));
        QSignalSpy refused(view.get(), SIGNAL(refused(QString)));
        QVariantMap task;
        task.insert(QStringLiteral("html"),
                    QStringLiteral("<html><body><form method='post' target='_blank' action='%1'>"
                                   "<input type='hidden' name='PaRes' value='bW9jay1wYXJlcw=='></form>"
                                   "<script>document.forms[0].submit();</script></body></html>")
                        .arg(row.action));
        task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example.test/challenge")));
        view->setProperty("task", task);

        if (row.reachesServer) {
            ASSERT_TRUE(waitFor([&] { return server.requestCount("/issuer/step") > 0; }))
                << "the new window's request never reached the server";
            const auto requests = server.requests();
            ASSERT_EQ(requests.size(), 1U);
            EXPECT_EQ(requests[0].method, "POST");
            EXPECT_EQ(requests[0].body, "PaRes=bW9jay1wYXJlcw%3D%3D");
            ASSERT_TRUE(waitFor([&] { return view->property("url").toUrl() == QUrl(issuer); }));
        } else {
            ASSERT_TRUE(waitFor([&] { return !intercepted.isEmpty(); })) << "the post was not stopped";
            EXPECT_EQ(intercepted.first().first().toString(), row.action);
            EXPECT_EQ(server.requestCount("/issuer/step"), 1U);
        }
        EXPECT_TRUE(refused.isEmpty());
    }
}

TEST_F(RealWebView, AFailedLoadIsReportedInsteadOfLeftWaiting) {
    QSignalSpy failed(view.get(), SIGNAL(failed(QString, QString)));
    QSignalSpy finished(view.get(), SIGNAL(finished(QString)));
    QVariantMap task;
    task.insert(QStringLiteral("url"), QUrl(QStringLiteral("https://127.0.0.1:1/acs")));  // nothing listens there
    view->setProperty("task", task);
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed.first().first().toString(), QStringLiteral("https://127.0.0.1:1/acs"));
    EXPECT_TRUE(finished.isEmpty());
}

TEST_F(RealWebView, ACertificateTheSystemDoesNotTrustIsNeverAccepted) {
    // A real TLS server on this machine whose authority the engine does not know.
    tazu::test::TestHttpsServer server(tazu::test::TestCertificates::untrusted());
    server.on("/acs", tazu::test::ScriptedReply::html("<html><body>secret form</body></html>"));
    QSignalSpy failed(view.get(), SIGNAL(failed(QString, QString)));
    QSignalSpy finished(view.get(), SIGNAL(finished(QString)));
    QVariantMap task;
    task.insert(QStringLiteral("url"), QUrl(QStringLiteral("https://acs.example.test:%1/acs").arg(server.port())));
    view->setProperty("task", task);
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(server.requestCount("/acs"), 0U) << "no request goes over a connection that failed verification";
}


// The objects the engine's own dialog files make, where they are installed: none may appear.
QStringList engineDialogsUnder(QObject* root) {
    static const QStringList names{"alertDialog", "confirmDialog", "promptDialog", "authenticationDialog", "colorDialog",
                                   "fileDialog", "menu", "toolTip"};
    QStringList shown;
    for (auto* object : root->findChildren<QObject*>()) {
        if (names.contains(object->objectName())) shown.append(object->objectName());
    }
    return shown;
}

// Which engine the run has: with the engine's dialog files a stock view shows the engine's own
// prompt over the page, without them the engine refuses it. The web tests run both ways.
TEST(EngineDialogFiles, AreWhatTheRunSays) {
    const QByteArray expected = qgetenv("ZELVO_ENGINE_DIALOG_FILES");
    if (expected.isEmpty()) GTEST_SKIP() << "the run does not say";
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtWebEngine
        WebEngineView { width: 400; height: 400 })",
                      QUrl());
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(400, 400);
    view->setParentItem(window.contentItem());
    window.show();
    QMetaObject::invokeMethod(view.get(), "loadHtml", Q_ARG(QString, QStringLiteral(
        "<html><body><script>document.title = 'asked'; document.title = 'prompt:' + prompt('PIN');</script></body></html>")),
                              Q_ARG(QUrl, QUrl(QStringLiteral("https://acs.example.test/"))));
    if (expected == "installed") {
        EXPECT_TRUE(zelvo::test::waitFor([&] { return engineDialogsUnder(view.get()).contains("promptDialog"); }))
            << "no engine prompt: " << view->property("title").toString().toStdString();
    } else {
        EXPECT_TRUE(zelvo::test::waitFor([&] { return view->property("title").toString() == "prompt:null"; }))
            << view->property("title").toString().toStdString();
        EXPECT_EQ(engineDialogsUnder(view.get()), QStringList());
    }
}

// What a page asks of the engine besides navigating is decided by the view, the same whether
// the engine's dialog files are installed or not: each request below is refused at once, and
// the page goes on (it writes the answer it got into its title).
TEST_F(RealWebView, APageIsRefusedWhatAPaymentPageHasNoBusinessAsking) {
    tazu::test::TestHttpsServer server;
    tazu::test::ScriptedReply unauthorised = tazu::test::ScriptedReply::html(
        "<html><head><title>auth:refused</title></head><body>Your bank: sign in</body></html>", 401);
    unauthorised.headers.push_back({"WWW-Authenticate", "Basic realm=\"Your bank: enter your card PIN\""});
    server.on("/auth", unauthorised);
    struct Row {
        const char* what;
        QString script;
        QString title;
    };
    const std::vector<Row> rows{
        {"prompt", QStringLiteral("document.title = 'prompt:' + prompt('Your bank: enter your card PIN', '');"),
         QStringLiteral("prompt:null")},
        {"confirm", QStringLiteral("document.title = 'confirm:' + confirm('Pay twice?');"), QStringLiteral("confirm:false")},
        {"notifications", QStringLiteral("Notification.requestPermission().then(p => document.title = 'notify:' + p);"),
         QStringLiteral("notify:denied")},
        {"location",
         QStringLiteral("navigator.geolocation.getCurrentPosition(() => document.title = 'geo:granted',"
                        " e => document.title = 'geo:' + e.code);"),
         QStringLiteral("geo:1")},
        {"camera",
         QStringLiteral("navigator.mediaDevices.getUserMedia({video: true}).then(() => document.title = 'camera:granted',"
                        " () => document.title = 'camera:refused');"),
         QStringLiteral("camera:refused")},
        {"microphone",
         QStringLiteral("navigator.mediaDevices.getUserMedia({audio: true}).then(() => document.title = 'mic:granted',"
                        " () => document.title = 'mic:refused');"),
         QStringLiteral("mic:refused")},
        {"clipboard",
         QStringLiteral("navigator.clipboard.readText().then(() => document.title = 'clipboard:read',"
                        " () => document.title = 'clipboard:refused');"),
         QStringLiteral("clipboard:refused")},
        {"full screen",
         QStringLiteral("document.documentElement.requestFullscreen().then(() => document.title = 'full:granted',"
                        " () => document.title = 'full:refused');"),
         QStringLiteral("full:refused")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QVariantMap task;
        task.insert(QStringLiteral("html"),
                    QStringLiteral("<html><body><p>Enter the code</p><script>%1</script></body></html>").arg(row.script));
        task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example.test/challenge")));
        view->setProperty("task", task);
        ASSERT_TRUE(waitFor([&] { return view->property("title").toString() == row.title; }))
            << "the page got no answer: " << view->property("title").toString().toStdString();
        EXPECT_EQ(engineDialogsUnder(view.get()), QStringList());
    }

    // HTTP authentication: the server's own page for the refusal shows; no credentials go back.
    QVariantMap task;
    task.insert(QStringLiteral("url"), QUrl(QStringLiteral("https://acs.example.test:%1/auth").arg(server.port())));
    view->setProperty("task", task);
    EXPECT_TRUE(waitFor([&] { return view->property("title").toString() == QStringLiteral("auth:refused"); }))
        << view->property("title").toString().toStdString();
    EXPECT_EQ(engineDialogsUnder(view.get()), QStringList());
    EXPECT_EQ(server.requestCount("/auth"), 1U);
}

// A page's alert is handed to the owner with the page's origin and text, and the page waits
// until the owner answers it.
TEST_F(RealWebView, APagesAlertWaitsForTheOwnersAnswer) {
    QSignalSpy messages(view.get(), SIGNAL(pageMessage(QUrl, QString)));
    QVariantMap task;
    task.insert(QStringLiteral("html"),
                QStringLiteral("<html><body><script>document.title = 'before';"
                               "alert('The code you entered is wrong');"
                               "document.title = 'after';</script></body></html>"));
    task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example.test/challenge")));
    view->setProperty("task", task);
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.first().at(0).toUrl().host(), QStringLiteral("acs.example.test"));
    EXPECT_EQ(messages.first().at(1).toString(), QStringLiteral("The code you entered is wrong"));
    QTest::qWait(200);
    EXPECT_NE(view->property("title").toString(), QStringLiteral("after")) << "the page did not wait";
    EXPECT_EQ(engineDialogsUnder(view.get()), QStringList());
    QMetaObject::invokeMethod(view.get(), "answerPageMessage");
    EXPECT_TRUE(waitFor([&] { return view->property("title").toString() == QStringLiteral("after"); }));
}

// What a page asks of the engine when the customer clicks or points is refused too, and the page
// goes on taking the customer's clicks. Runs on a display, where the engine's own menus and
// tooltips would open windows of their own. Each page names the request in its title as the
// customer's input reaches it, then a button below names the page going on.
TEST_F(RealWebView, WhatAPageAsksOnTheCustomersClickIsRefusedAndThePageGoesOn) {
    tazu::test::TestHttpsServer server;
    server.on("/next", tazu::test::ScriptedReply::html("<html><head><title>next page</title></head></html>"));
    const QString next = QStringLiteral("https://acs.example.test:%1/next").arg(server.port());
    enum class Input { Click, RightClick, Point };
    struct Row {
        const char* what;
        QString element;
        Input input;
        QString after;  // the title once the request is answered
    };
    const std::vector<Row> rows{
        {"a file picker", QStringLiteral("<input type='file' onclick='document.title = \"asked\"'>"), Input::Click,
         QStringLiteral("asked")},
        {"the context menu", QStringLiteral("<p oncontextmenu='document.title = \"asked\"'>Your code</p>"), Input::RightClick,
         QStringLiteral("asked")},
        {"a tooltip", QStringLiteral("<p title='Your bank' onmouseover='document.title = \"asked\"'>Your code</p>"),
         Input::Point, QStringLiteral("asked")},
        // The click gives the page the customer's activation, without which the engine never
        // asks whether to leave.
        {"a page that asks to be stayed on",
         QStringLiteral("<a href='%1' onclick='document.title = \"asked\"'>Resend code</a>"
                        "<script>onbeforeunload = e => { e.preventDefault(); e.returnValue = 'Stay?'; };</script>")
             .arg(next),
         Input::Click, QStringLiteral("next page")},
    };
    const QPointF element(60, 30);
    const QPointF below(60, 230);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QVariantMap task;
        task.insert(QStringLiteral("html"),
                    QStringLiteral("<html><head><style>* { margin: 0 }</style></head><body>"
                                   "<div style='position:absolute;left:20px;top:15px;width:200px;height:30px'>%1</div>"
                                   "<button style='position:absolute;left:20px;top:210px;width:200px;height:40px'"
                                   " onclick='document.title = \"goes on\"'>Send</button>"
                                   "<script>requestAnimationFrame(() => requestAnimationFrame(() =>"
                                   " document.title = 'ready'));</script></body></html>")
                        .arg(row.element));
        task.insert(QStringLiteral("baseUrl"), QUrl(QStringLiteral("https://acs.example.test/challenge")));
        view->setProperty("task", task);
        const auto title = [&] { return view->property("title").toString(); };
        ASSERT_TRUE(waitFor([&] { return title() == QStringLiteral("ready"); }));
        const QPoint target = view->mapToScene(element).toPoint();
        // The renderer takes its first input once it has drawn; input before that is lost.
        for (int attempt = 0; attempt < 5 && title() == QStringLiteral("ready"); ++attempt) {
            switch (row.input) {
            case Input::Click:
                QTest::mouseClick(&window, Qt::LeftButton, {}, target);
                break;
            case Input::RightClick:
                QTest::mouseClick(&window, Qt::RightButton, {}, target);
                break;
            case Input::Point:
                QTest::mouseMove(&window, target - QPoint(40, 20));
                QTest::mouseMove(&window, target);
                break;
            }
            zelvo::test::waitFor([&] { return title() != QStringLiteral("ready"); }, 5'000);
        }
        ASSERT_TRUE(waitFor([&] { return title() == row.after; })) << title().toStdString();
        if (row.after == QStringLiteral("next page")) {
            EXPECT_EQ(view->property("url").toUrl(), QUrl(next));
            EXPECT_EQ(engineDialogsUnder(view.get()).join(' ').toStdString(), "");
        } else {
            // A tooltip shows once the pointer has rested a while: give it the time it would take.
            QTest::qWait(row.input == Input::Point ? 3000 : 500);
            EXPECT_EQ(engineDialogsUnder(view.get()).join(' ').toStdString(), "");
            QTest::mouseClick(&window, Qt::LeftButton, {}, view->mapToScene(below).toPoint());
            ASSERT_TRUE(waitFor([&] { return title() == QStringLiteral("goes on"); })) << title().toStdString();
        }
        for (auto* shown : QGuiApplication::allWindows()) {
            EXPECT_TRUE(shown == &window || !shown->isVisible()) << "a window of the engine's showed";
        }
    }
}

}  // namespace
}  // namespace mobileSDK_UI
