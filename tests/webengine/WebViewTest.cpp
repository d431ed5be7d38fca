#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

#include "mobileSDK_UI/components/WebNavigationPolicy.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI {
namespace {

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
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WebNavigationPolicy::decide(QUrl(QString::fromUtf8(row.url)), row.byView, row.intercepted), row.expected)
            << row.url;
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
    }

    template <typename Predicate>
    bool waitFor(Predicate done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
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
    tazu::test::TestHttpsServer server;
    server.on("/acs", tazu::test::ScriptedReply::html("<html><body>secret form</body></html>"));
    QSignalSpy failed(view.get(), SIGNAL(failed(QString, QString)));
    QSignalSpy finished(view.get(), SIGNAL(finished(QString)));
    QVariantMap task;
    task.insert(QStringLiteral("url"), QUrl(QStringLiteral("https://127.0.0.1:%1/acs").arg(server.port())));
    view->setProperty("task", task);
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(server.requestCount("/acs"), 0U) << "no request goes over a connection that failed verification";
}

}  // namespace
}  // namespace mobileSDK_UI
