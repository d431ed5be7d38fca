// What a screen reader reads of the bank's pages, through AT-SPI as Orca reads it, in a host that
// does what the README says and nothing more. Runs where a screen reader is on
// (with-a-screen-reader.sh): Qt and the engine learn that from the accessibility bus alone.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::SDKScreen;

// A challenge as issuers write them: a heading, a code field, a list, buttons and Submit.
const std::string kChallengePage = R"html(<!DOCTYPE html>
<html lang="en"><head><title>Issuer check</title></head><body>
<h1>Issuer check</h1>
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<p><label>One-time code <input name="code"></label></p>
<p><label>Send the code by <select name="channel"><option>Text message</option><option>E-mail</option></select></label></p>
<p><button type="button">Resend code</button> <button type="submit">Submit</button></p>
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw==">
</form></body></html>
)html";

struct AccessibleNode {
    int depth = 0;
    QString role;
    QString name;
    bool focused = false;
};

// This process's accessible tree as a screen reader reads it over AT-SPI, depth first. The
// application answers the reader from its event loop, which runs meanwhile.
std::vector<AccessibleNode> readAccessibleTree() {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZELVO_ACCESSIBLE_TREE), QString::number(QCoreApplication::applicationPid())});
    zelvo::test::waitFor([&] { return reader.state() == QProcess::NotRunning; }, 60'000);
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
    }
    std::vector<AccessibleNode> nodes;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 4) continue;
        nodes.push_back({fields[0].toInt(), fields[1], fields[2], fields[3] == QStringLiteral("focused")});
    }
    return nodes;
}

std::string describe(const std::vector<AccessibleNode>& nodes) {
    std::string text;
    for (const auto& node : nodes) {
        text += std::string(static_cast<std::size_t>(node.depth) * 2, ' ') + "[" + node.role.toStdString() + "] '" +
                node.name.toStdString() + "'" + (node.focused ? " focused" : "") + "\n";
    }
    return text.empty() ? "(no application of this process on the accessibility bus)\n" : text;
}

// The nodes below the first web document, and the names of the dialogs around it (nearest first).
struct PageInTree {
    std::vector<AccessibleNode> content;
    std::vector<std::string> dialogs;
};

PageInTree pageIn(const std::vector<AccessibleNode>& nodes) {
    PageInTree page;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        if (nodes[at].role != QStringLiteral("document web")) continue;
        for (std::size_t below = at + 1; below < nodes.size() && nodes[below].depth > nodes[at].depth; ++below) {
            page.content.push_back(nodes[below]);
        }
        int depth = nodes[at].depth;
        for (std::size_t above = at; above-- > 0;) {
            if (nodes[above].depth >= depth) continue;
            depth = nodes[above].depth;
            if (nodes[above].role == QStringLiteral("dialog")) page.dialogs.push_back(nodes[above].name.toStdString());
        }
        break;
    }
    return page;
}

bool has(const std::vector<AccessibleNode>& nodes, const QStringList& roles, const QString& name) {
    for (const auto& node : nodes) {
        if (roles.contains(node.role) && node.name == name) return true;
    }
    return false;
}

// Whether the page's fields and buttons are in the tree by their names.
bool readsTheChallenge(const PageInTree& page) {
    return has(page.content, {QStringLiteral("text"), QStringLiteral("entry")}, QStringLiteral("One-time code")) &&
           has(page.content, {QStringLiteral("combo box")}, QStringLiteral("Send the code by")) &&
           has(page.content, {QStringLiteral("push button")}, QStringLiteral("Resend code")) &&
           has(page.content, {QStringLiteral("push button")}, QStringLiteral("Submit"));
}

// Reads the tree until `done` holds for it (the engine builds a page's tree after the page has
// loaded), for up to a minute; gives the last tree read.
std::vector<AccessibleNode> treeOnce(const std::function<bool(const std::vector<AccessibleNode>&)>& done) {
    std::vector<AccessibleNode> nodes;
    for (int read = 0; read < 30; ++read) {
        nodes = readAccessibleTree();
        if (done(nodes)) break;
        QTest::qWait(1'000);
    }
    return nodes;
}

QQuickItem* shownWebPage(QQuickItem* root) {
    if (!root) return nullptr;
    for (auto* child : root->childItems()) {
        if (child->inherits("QQuickWebEngineView")) return child;
        if (auto* page = shownWebPage(child)) return page;
    }
    return nullptr;
}

// The challenge of a card sale, and the same page as an alternative method's payment page: the
// fields and buttons are read with their names, inside the sheet named after the screen, whose
// name is what the screen reader meets first.
TEST(ScreenReader, ReadsTheBanksPagesAndTheScreenTheyAreShownIn) {
    tazu::test::ScriptedProvider provider(kChallengePage);
    // Held by the completion too: a flow still shown when the test stops early ends later.
    auto results = std::make_shared<std::vector<PaymentResult>>();
    ZelvoSDK sdk(zelvo::test::providerInteractor(provider.server));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    sdk.presentPayment(&window, zelvo::test::providerOptions(), [results](const PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] {
            auto* page = shownWebPage(zelvo::test::flowContainer(window));
            return page && page->property("title").toString() == QStringLiteral("Issuer check") &&
                   !page->property("loading").toBool();
        },
        60'000))
        << "the issuer's page never showed";

    auto nodes = treeOnce([](const auto& tree) { return readsTheChallenge(pageIn(tree)); });
    const PageInTree challenge = pageIn(nodes);
    EXPECT_TRUE(readsTheChallenge(challenge)) << "the challenge's controls are not read:\n" << describe(nodes);
    EXPECT_EQ(challenge.dialogs, std::vector<std::string>{"Verification by your bank"}) << describe(nodes);
    // What has the focus as the screen arrives is what is spoken first.
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const AccessibleNode& node) {
        return node.focused && node.name == QStringLiteral("Verification by your bank");
    })) << describe(nodes);
    window.close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));

    // The same page as a payment page given by its address.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow apsWindow;
    apsWindow.resize(390, 700);
    apsWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&apsWindow));
    mobileSDK_UI::test::FakeRoot root;
    QQmlComponent component(&engine, mobileSDK_UI::ViewFactory::screenSource(SDKScreen::ApsPage));
    std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("parentViewModel"),
          QVariant::fromValue(static_cast<mobileSDK_UI::RootViewModelProtocol*>(&root))}})));
    ASSERT_NE(screen, nullptr) << component.errorString().toStdString();
    screen->setParentItem(apsWindow.contentItem());
    screen->setSize(QSizeF(390, 700));
    auto method = std::make_shared<mobileSDK_UI::test::ScreenMethod>();
    method->type = mobileSDK_UI::PaymentMethodType::Aps;
    method->url = "https://" + tazu::test::scripted::kAcsHost + ":" + std::to_string(provider.server.port()) +
                  tazu::test::scripted::kAcsPath;
    mobileSDK_UI::RootState state;
    state.apsPaymentMethod = method;
    root.setState(state);
    nodes = treeOnce([](const auto& tree) { return readsTheChallenge(pageIn(tree)); });
    EXPECT_TRUE(readsTheChallenge(pageIn(nodes))) << "the payment page's controls are not read:\n" << describe(nodes);
}

}  // namespace
}  // namespace zelvoSDK::test
