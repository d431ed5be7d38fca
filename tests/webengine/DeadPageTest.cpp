// A bank's page that stops working while its alert is open (its renderer killed by its process
// id, as an out-of-memory kill or a crash ends it), met as a screen-reader user meets it, in the
// real engine over AT-SPI: the page's alert goes with the page, the failure takes the focus and
// is spoken once, in words that say what happened, and one key leaves. Runs where a screen
// reader is on (with-a-screen-reader.sh).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/mobileSDK_UI/root/RootTestSupport.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/webengine/PageScreens.h"
#include "zelvoSDK/startup/QtHost.h"

namespace mobileSDK_UI::test {
namespace {

constexpr const char* kPagesAlert = "We sent a code to your phone";

// A bank's page that, once shown, opens an alert and waits on it.
std::string pageWithAnAlert() {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle +
           "</title></head><body><p>Enter the code</p><script>setTimeout(() => alert(\"" + kPagesAlert +
           "\"), 0);</script></body></html>";
}

struct Heard {
    // The names of the nodes that gained the focus, in order: what a screen reader spoke.
    std::vector<QString> focused;
    // The accessible tree afterwards: (role, name, has the focus).
    struct Node {
        QString role;
        QString name;
        bool focused = false;
    };
    std::vector<Node> tree;

    int spoken(const QString& name) const { return static_cast<int>(std::count(focused.begin(), focused.end(), name)); }
    // The role of the focused node named `name`; empty when it has not the focus.
    QString focusedRole(const QString& name) const {
        const auto found = std::find_if(tree.begin(), tree.end(), [&](const Node& node) { return node.focused && node.name == name; });
        return found == tree.end() ? QString() : found->role;
    }
    bool hasDialogStartingWith(const QString& prefix) const {
        return std::any_of(tree.begin(), tree.end(),
                           [&](const Node& node) { return node.role == QStringLiteral("dialog") && node.name.startsWith(prefix); });
    }
    std::string told() const {
        std::string text;
        for (const auto& name : focused) text += "  focus: '" + name.toStdString() + "'\n";
        for (const auto& node : tree) {
            text += "  [" + node.role.toStdString() + "] '" + node.name.toStdString() + "'" + (node.focused ? " focused" : "") + "\n";
        }
        return text;
    }
};

// What a screen reader is told of this process's focus, over AT-SPI, from its start to `stop()`.
// The reader runs beside the event loop, which answers it meanwhile.
class FocusListener {
public:
    FocusListener() {
        const QString script = QFileInfo(QStringLiteral(ZELVO_ACCESSIBLE_TREE)).dir().filePath(QStringLiteral("focus-events.py"));
        reader_.start(QStringLiteral("/usr/bin/python3"), {script, QString::number(QCoreApplication::applicationPid())});
        ready_ = zelvo::test::waitFor([&] { return out_.contains("ready\n") || !readMore(); }, 30'000) && out_.contains("ready\n");
        // Qt learns from the registry that someone listens before it sends focus events.
        QTest::qWait(1'000);
    }
    ~FocusListener() {
        if (reader_.state() != QProcess::NotRunning) {
            reader_.kill();
            reader_.waitForFinished();
        }
    }
    FocusListener(const FocusListener&) = delete;
    FocusListener& operator=(const FocusListener&) = delete;

    bool ready() const { return ready_; }
    // Whether a node named `name` gained the focus so far.
    bool heard(const QString& name) {
        readMore();
        return parse().spoken(name) > 0;
    }
    Heard stop() {
        reader_.closeWriteChannel();
        zelvo::test::waitFor([&] { return !readMore(); }, 60'000);
        return parse();
    }

private:
    // Takes what the reader printed; false once it has ended.
    bool readMore() {
        out_ += reader_.readAllStandardOutput();
        return reader_.state() != QProcess::NotRunning;
    }
    Heard parse() const {
        Heard heard;
        for (const QString& line : QString::fromUtf8(out_).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields[0] == QStringLiteral("focus") && fields.size() >= 3) heard.focused.push_back(fields[2]);
            if (fields[0] == QStringLiteral("node") && fields.size() >= 5) {
                heard.tree.push_back({fields[2], fields[3], fields[4] == QStringLiteral("focused")});
            }
        }
        return heard;
    }

    QProcess reader_;
    QByteArray out_;
    bool ready_ = false;
};

std::unique_ptr<QQuickItem> rootViewOver(QQmlEngine& engine, RootViewModelProtocol& viewModel, QQuickWindow& window) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)}})));
    EXPECT_NE(view, nullptr) << component.errorString().toStdString();
    if (!view) return nullptr;
    view->setParentItem(window.contentItem());
    view->setSize(window.size());
    return view;
}

// The 3-D Secure page and the alternative method's payment page, each shown by the flow's root
// over its screens with its alert open when the renderer is killed. Before, the alert stayed
// over the failure, nothing was spoken, and leaving took a close warning whose focused button
// led back to the dead page.
TEST(ScreenReader, ABanksPageThatStopsTakesItsAlertAlongIsHeardOnceAndIsLeftWithOneKey) {
    tazu::test::TestHttpsServer server;
    server.on("/aps", tazu::test::ScriptedReply::html(pageWithAnAlert()));
    auto challenge = std::make_shared<ScreenPage>();
    challenge->html = pageWithAnAlert();
    challenge->load = "https://acs.example.test/challenge";
    auto bank = std::make_shared<ScreenMethod>();
    bank->type = PaymentMethodType::Aps;
    bank->methodCode = "bank";
    bank->url = "https://acs.example.test:" + std::to_string(server.port()) + "/aps";
    struct Row {
        const char* what;
        std::function<void(RootHarness&)> showPage;
        QString stoppedWords;
    };
    const std::vector<Row> rows{
        {"the 3-D Secure page",
         [&](RootHarness& flow) {
             flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"123", "4111111111111111", 30, 12, "A B", false, {}});
             flow.payEvent(PayEvent::OnThreeDSecure{challenge, false, nullptr});
         },
         QStringLiteral("Page not available. The bank's page stopped working. Close it and try again.")},
        {"the payment page", [&](RootHarness& flow) { flow.dispatch(PaymentMethodsIntent::PayAPS{bank}); },
         QStringLiteral("Page not available. The payment page stopped working. Close it and try again.")},
    };

    // As the SDK does in a host, before the process's first page.
    zelvoSDK::offerWebPagesToAssistiveTechnology();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RootHarness flow;
        flow.initWith({cardMethod(), bank});
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto view = rootViewOver(engine, flow.viewModel(), window);
        ASSERT_NE(view, nullptr);
        row.showPage(flow);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return flow.viewModel().alertMessage().toString() == QLatin1String(kPagesAlert); },
                                         60'000))
            << "the page's alert never showed";

        FocusListener listener;
        ASSERT_TRUE(listener.ready()) << "no screen reader's view of the accessibility bus";
        zelvo::test::killTheRendererOnceShown([&] { return zelvo::test::webPageIn(view.get()); });
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::shownItemNamed(view.get(), QStringLiteral("pageLoadError")) != nullptr; },
                                         30'000))
            << "the failure never showed";
        // Long enough for a second focus move, were there one, to be told as well.
        zelvo::test::waitFor([&] { return listener.heard(row.stoppedWords); }, 10'000);
        QTest::qWait(1'500);
        const Heard heard = listener.stop();

        EXPECT_FALSE(flow.viewModel().alertShown()) << "the page's alert stayed over the failure";
        EXPECT_FALSE(heard.hasDialogStartingWith(QStringLiteral("Message from"))) << heard.told();
        const QString focusedRole = heard.focusedRole(row.stoppedWords);
        EXPECT_FALSE(focusedRole.isEmpty()) << "the failure has not the focus:\n" << heard.told();
        EXPECT_EQ(heard.spoken(row.stoppedWords), 1) << "the failure is not spoken once:\n" << heard.told();
        // A screen reader reads a sheet's texts (labels) as the focus enters it from the alert: a
        // focused text there is spoken twice.
        EXPECT_NE(focusedRole, QStringLiteral("label")) << "the failure is spoken twice";

        QWindow* typedInto = QGuiApplication::focusWindow();
        QTest::keyClick(typedInto ? typedInto : &window, Qt::Key_Return);
        zelvo::test::waitFor([&] { return !flow.finishes.empty(); }, 5'000);
        EXPECT_EQ(flow.finishes, std::vector<std::string>{"byUser"}) << "one Return did not leave";
        EXPECT_FALSE(flow.viewModel().alertShown()) << flow.viewModel().alertTitle().toStdString();
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
