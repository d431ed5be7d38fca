#pragma once

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootViewModelProtocol.h"
#include "mobileSDK_UI/root/SDKScreen.h"
#include "mobileSDK_UI/root/ViewFactory.h"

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

}  // namespace zelvo::test
