#pragma once

#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootViewModelProtocol.h"
#include "mobileSDK_UI/root/SDKScreen.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "tests/support/qt/FlowDriver.h"

// What the tests of the page screens and the flow's pages in the real engine share.
namespace zelvo::test {

// The web engine's view below `root`, or null. The walk stops there: the engine's own items
// carry no C++ type information.
inline QQuickItem* webPageIn(QQuickItem* root) {
    if (!root) return nullptr;
    for (auto* child : root->childItems()) {
        if (child->inherits("QQuickWebEngineView")) return child;
        if (auto* page = webPageIn(child)) return page;
    }
    return nullptr;
}

// The first shown item named `name` below `root`; the walk stops at web views, whose own items
// are the engine's.
inline QQuickItem* shownItemNamed(QQuickItem* root, const QString& name) {
    if (!root || root->inherits("QQuickWebEngineView")) return nullptr;
    for (auto* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (auto* found = shownItemNamed(child, name)) return found;
    }
    return nullptr;
}

// The screen made over `root` in `window`, filling it; null (with a test failure) when it cannot be.
inline std::unique_ptr<QQuickItem> screenOver(QQmlEngine& engine, mobileSDK_UI::SDKScreen screen,
                                              mobileSDK_UI::RootViewModelProtocol& root, QQuickWindow& window) {
    QQmlComponent component(&engine, mobileSDK_UI::ViewFactory::screenSource(screen));
    std::unique_ptr<QQuickItem> made(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("parentViewModel"), QVariant::fromValue(&root)}})));
    EXPECT_NE(made, nullptr) << component.errorString().toStdString();
    if (!made) return nullptr;
    made->setParentItem(window.contentItem());
    made->setSize(window.size());
    return made;
}

// The parent of process `pid`, from the fourth field of its stat line (after the name, which
// may hold spaces, in parentheses).
inline pid_t parentOf(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const auto fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? static_cast<pid_t>(fields[1].toInt()) : 0;
}

inline bool isEngineProcess(pid_t pid) {
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).endsWith(QLatin1String("/QtWebEngineProcess"));
}

// Whether `pid` is one of the engine's renderers below this test process: an engine process that
// its zygote, itself an engine process started by this one, forked (it keeps the zygote's
// command line).
inline bool isOurRenderer(pid_t pid) {
    const pid_t zygote = parentOf(pid);
    return isEngineProcess(pid) && isEngineProcess(zygote) && parentOf(zygote) == getpid();
}

// A page of the renderer tests, once its renderer has run it, is titled so.
inline constexpr const char* kShownTitle = "shown";

// A page that says `text`, titled so.
inline std::string pageTitled(const char* text) {
    return std::string("<html><head><title>") + kShownTitle + "</title></head><body><p>" + text + "</p></body></html>";
}

// Waits until `view` has shown its page, then kills the page's renderer by its process id.
inline void killTheRendererOnceShown(const std::function<QQuickItem*()>& view) {
    pid_t renderer = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            auto* page = view();
            renderer = page ? static_cast<pid_t>(page->property("renderProcessPid").toLongLong()) : 0;
            return renderer > 0 && page->property("title").toString() == QLatin1String(kShownTitle);
        }))
        << "the page never showed";
    ASSERT_TRUE(isOurRenderer(renderer)) << renderer << " is no renderer of this process";
    ASSERT_EQ(::kill(renderer, SIGKILL), 0);
}

}  // namespace zelvo::test
