#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A screen in a shown window, and what a screen reader meets on it: the accessible tree read
// through QAccessible, compared with what a row of a table test expects.
namespace mobileSDK_UI::test {

// One node of the accessible tree as a screen reader gets it.
struct AccessibleNode {
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessible::State state;
};

inline std::string roleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Heading: return "heading";
        case QAccessible::StaticText: return "text";
        case QAccessible::Button: return "button";
        case QAccessible::EditableText: return "entry";
        case QAccessible::CheckBox: return "checkbox";
        case QAccessible::Graphic: return "image";
        case QAccessible::Dialog: return "dialog";
        default: return "role" + std::to_string(static_cast<int>(role));
    }
}

inline std::string describe(const AccessibleNode& node) {
    std::string text = roleName(node.role) + " '" + node.name.toStdString() + "'";
    if (!node.description.isEmpty()) text += " (" + node.description.toStdString() + ")";
    if (node.state.passwordEdit) text += " password";
    if (node.state.disabled) text += " disabled";
    if (node.state.readOnly) text += " read-only";
    if (node.state.editable) text += " editable";
    if (node.state.invisible) text += " invisible";
    if (node.state.expandable) text += node.state.expanded ? " expanded" : " collapsed";
    if (node.state.focused) text += " focused";
    return text;
}

inline void walk(QAccessibleInterface* node, std::vector<AccessibleNode>& nodes, int depth = 0) {
    if (node == nullptr || depth > 64) return;
    nodes.push_back({node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description), node->state()});
    for (int index = 0; index < node->childCount(); ++index) walk(node->child(index), nodes, depth + 1);
}

// What a row expects to meet on its screen: a shown node with this role and name, and, when
// given, this description and states that pass `states`.
struct ExpectedNode {
    QAccessible::Role role;
    QString name;
    std::optional<QString> description = std::nullopt;
    std::function<bool(const QAccessible::State&)> states = nullptr;
};

inline bool passwordEntry(const QAccessible::State& state) {
    return state.passwordEdit && state.editable && !state.readOnly && !state.disabled;
}
inline bool plainEntry(const QAccessible::State& state) {
    return !state.passwordEdit && state.editable && !state.readOnly && !state.disabled;
}
inline bool readOnlyEntry(const QAccessible::State& state) { return state.readOnly && state.disabled && !state.editable; }
inline bool expandedPart(const QAccessible::State& state) { return state.expandable && state.expanded && !state.collapsed; }
inline bool collapsedPart(const QAccessible::State& state) { return state.expandable && state.collapsed && !state.expanded; }
inline bool focusedNode(const QAccessible::State& state) { return state.focused; }

// Checks the window's tree: every expected node is there, every heading, text, button and input
// that shows has a name, and no name or description carries one of the `absent` texts.
inline void expectTree(QQuickWindow& window, const std::vector<ExpectedNode>& expected,
                       const std::vector<QString>& absent) {
    std::vector<AccessibleNode> nodes;
    walk(QAccessible::queryAccessibleInterface(&window), nodes);
    std::string tree;
    for (const auto& node : nodes) tree += "  " + describe(node) + "\n";
    for (const auto& wanted : expected) {
        const bool found = std::any_of(nodes.begin(), nodes.end(), [&](const AccessibleNode& node) {
            return node.role == wanted.role && node.name == wanted.name && !node.state.invisible &&
                   (!wanted.description || node.description == *wanted.description) &&
                   (!wanted.states || wanted.states(node.state));
        });
        EXPECT_TRUE(found) << "missing " << describe({wanted.role, wanted.name, wanted.description.value_or(""), {}})
                           << "\nin\n"
                           << tree;
    }
    for (const auto& node : nodes) {
        const bool needsName = node.role == QAccessible::Heading || node.role == QAccessible::StaticText ||
                               node.role == QAccessible::Button || node.role == QAccessible::EditableText;
        EXPECT_FALSE(needsName && !node.state.invisible && node.name.trimmed().isEmpty())
            << "unnamed " << describe(node) << "\nin\n"
            << tree;
        for (const auto& text : absent) {
            EXPECT_FALSE(node.name.contains(text) || node.description.contains(text)) << describe(node);
        }
    }
}

// A component shown in a window, with whatever it runs on kept alive.
struct ShownScreen {
    std::shared_ptr<void> owner;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<QQuickItem> item;

    static QQuickItem* findIn(QQuickItem* root, const QString& name) {
        if (root == nullptr) return nullptr;
        if (root->objectName() == name) return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = findIn(child, name)) return found;
        }
        return nullptr;
    }
    QQuickItem* find(const char* name) const { return findIn(item.get(), QString::fromLatin1(name)); }
    QQuickItem* textInputOf(const char* field) const { return findIn(find(field), QStringLiteral("textInput")); }

    bool show(QQmlEngine& engine, const QUrl& source, const QVariantMap& properties, int height) {
        QQmlComponent component(&engine, source);
        item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!item) {
            ADD_FAILURE() << component.errorString().toStdString();
            return false;
        }
        window->resize(390, height);
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(390, height));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        QQuickTest::qWaitForPolish(window.get());
        QCoreApplication::processEvents();
        return true;
    }
};

// Does the named accessible action of `item`'s node, as a screen reader would; false when it
// has no such action.
inline bool doAccessibleAction(QQuickItem* item, const QString& action) {
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    if (actions == nullptr || !actions->actionNames().contains(action)) {
        ADD_FAILURE() << "no action " << action.toStdString();
        return false;
    }
    actions->doAction(action);
    QCoreApplication::processEvents();
    return true;
}

}  // namespace mobileSDK_UI::test
