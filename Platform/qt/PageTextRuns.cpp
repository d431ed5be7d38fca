#include "Platform/qt/PageTextRuns.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

// The engine's nodes, and the web view itself, are objects of its part built without C++ type
// information: calls on them are left out of the sanitizer's type check.
#define PAGE_TEXT_RUNS_ENGINE_CALLS __attribute__((no_sanitize("vptr")))

namespace platform {
namespace {

class StandIn;

void passOn(QAccessibleEvent* event);
// Hands `passed` (`event` as it is passed on) on to the handler ours found, or to Qt's bridge.
void handOn(const QAccessibleEvent* event, QAccessibleEvent* passed);

// The views whose pages are served, the stand-ins of their nodes, and our place among Qt's update
// handlers. One for the process, as Qt's update handler is.
class ServedPages {
public:
    static ServedPages& instance() {
        // Never destroyed: the accessibility cache deletes the stand-ins left as the process ends.
        static auto* const pages = new ServedPages;
        return *pages;
    }

    void show(QObject* view);
    void hide(QObject* view);

    // `node` as assistive technology is served it: its stand-in when it is a shown page's node or
    // a shown view's own (the parent of its page's root, which must know its stand-in as its child).
    QAccessibleInterface* served(QAccessibleInterface* node);
    // The page's node that `asked` is or stands for, or null when it is neither.
    const QAccessibleInterface* pageNode(const QAccessibleInterface* asked);
    // `event` naming the stand-in of its node, when it is an event of a shown page's node.
    std::unique_ptr<QAccessibleEvent> forStandIn(QAccessibleEvent& event);
    void forget(const StandIn& standIn, QAccessible::Id node);

    // A caret move of a page's focused node waits until a focus of that node is the last focus
    // told in a turn of the event loop, and is told right after it: the engine tells the caret's
    // move before the focus, and ends the keys' entry into a page on a stale focus of the
    // document, which the SDK tells over (WebPageNarrator); a screen reader (Orca 43) follows a
    // focused field whose caret moves without naming it, takes a focus it follows already for one
    // told, and tells only the last of the focus events waiting for it. Any later news of the
    // node, or a focus outside the pages, lets the caret move go first, as does the node's losing
    // the focus. `passed` is the event as it is passed on; held, it is taken.
    bool heldForFocus(std::unique_ptr<QAccessibleEvent>& passed);
    // Passes on the caret moves held that go before `passed`.
    void passOnHeldBefore(const QAccessibleEvent& passed);
    // `passed` has been passed on.
    void passedOn(const QAccessibleEvent& passed);

    bool serving() const { return !shown_.empty(); }
    QAccessible::UpdateHandler before() const { return before_; }
    // The handler ours hands on to leads back to ours (a host installed it again over ours, keeping
    // ours as its next): ours ends the chain from now on, handing on to Qt's AT-SPI bridge.
    void cameRound() { before_ = nullptr; }
    // Puts back the handler that was in place before ours, when ours is the one in place.
    void stepDown();

private:
    struct Shown {
        QObject* view;
        // Holds the objects of the stand-ins of the view's nodes.
        std::unique_ptr<QObject> standIns;
    };

    // Where `object`, a node's, is: in a shown view (the view's own, or a node's of its page), or
    // nowhere served.
    struct Place {
        Shown* shown = nullptr;
        bool isView = false;
    };
    Place placeOf(QObject* object);
    StandIn* standInFor(Shown& shown, QAccessibleInterface& node);

    struct HeldCaret {
        QAccessible::Id node;
        StandIn* standIn;
        std::unique_ptr<QAccessibleEvent> event;
    };
    // The stand-in's node, when `served` is a stand-in that is still there; else 0.
    QAccessible::Id nodeOf(const QAccessibleInterface* served) const;
    // Passes on the caret moves held for which `goesNow` holds, in order.
    void passOnHeldWhere(const std::function<bool(const HeldCaret&)>& goesNow);
    // Once the event loop's turn has ended: those whose node's focus was told last, or that lost it.
    void watchTurn();
    void turnEnded();
    static bool stillFocused(const HeldCaret& held);

    std::vector<Shown> shown_;
    QHash<QAccessible::Id, StandIn*> byNode_;
    // The node whose focus was passed on last, while that is a page's node.
    QAccessible::Id focusPassedOn_ = 0;
    std::vector<HeldCaret> held_;
    bool turnWatched_ = false;
    QSet<const QAccessibleInterface*> standIns_;
    QAccessible::UpdateHandler before_ = nullptr;
    // Whether ours was installed and not taken out since: in place, or in the chain of a handler
    // installed after it.
    bool installed_ = false;
};

// A page's node (or the view's own node) as assistive technology is served it: answers as the node
// does, with the nodes it names served too, except for its text's attribute runs and the text at
// the text's end. It knows the node by its id, so a node that the engine deleted is never reached.
class StandIn final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    StandIn(QAccessible::Id node, QObject* nodeObject, QObject& own, bool ofTheView)
        : node_(node), nodeObject_(nodeObject), own_(&own), ofTheView_(ofTheView) {}
    ~StandIn() override { ServedPages::instance().forget(*this, node_); }

    QAccessibleInterface* node() const { return nodeObject_ ? QAccessible::accessibleInterface(node_) : nullptr; }
    QAccessible::Id nodeId() const { return node_; }

    PAGE_TEXT_RUNS_ENGINE_CALLS bool isValid() const override {
        QAccessibleInterface* node = this->node();
        return node && node->isValid();
    }
    QObject* object() const override { return own_; }
    PAGE_TEXT_RUNS_ENGINE_CALLS QWindow* window() const override {
        QAccessibleInterface* node = this->node();
        return node ? node->window() : nullptr;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QAccessibleInterface* node = this->node();
        if (!node) return {};
        auto related = node->relations(match);
        for (auto& relation : related) relation.first = ServedPages::instance().served(relation.first);
        return related;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleInterface* focusChild() const override {
        QAccessibleInterface* node = this->node();
        return node ? ServedPages::instance().served(node->focusChild()) : nullptr;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* node = this->node();
        return node ? ServedPages::instance().served(node->childAt(x, y)) : nullptr;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleInterface* parent() const override {
        QAccessibleInterface* node = this->node();
        if (!node) return nullptr;
        return ofTheView_ ? aboveTheView() : ServedPages::instance().served(node->parent());
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* node = this->node();
        return node ? ServedPages::instance().served(node->child(index)) : nullptr;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS int childCount() const override {
        QAccessibleInterface* node = this->node();
        return node ? node->childCount() : 0;
    }
    // The engine takes any node it is asked about for one of its own: it is only ever asked about
    // its own.
    PAGE_TEXT_RUNS_ENGINE_CALLS int indexOfChild(const QAccessibleInterface* child) const override {
        QAccessibleInterface* node = this->node();
        const QAccessibleInterface* asked = ServedPages::instance().pageNode(child);
        return node && asked ? node->indexOfChild(asked) : -1;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QString text(QAccessible::Text kind) const override {
        QAccessibleInterface* node = this->node();
        return node ? node->text(kind) : QString();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void setText(QAccessible::Text kind, const QString& text) override {
        if (QAccessibleInterface* node = this->node()) node->setText(kind, text);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QRect rect() const override {
        QAccessibleInterface* node = this->node();
        return node ? node->rect() : QRect();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessible::Role role() const override {
        QAccessibleInterface* node = this->node();
        return node ? node->role() : QAccessible::NoRole;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessible::State state() const override {
        QAccessibleInterface* node = this->node();
        if (node) return node->state();
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QColor foregroundColor() const override {
        QAccessibleInterface* node = this->node();
        return node ? node->foregroundColor() : QColor();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QColor backgroundColor() const override {
        QAccessibleInterface* node = this->node();
        return node ? node->backgroundColor() : QColor();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void virtual_hook(int id, void* data) override {
        if (QAccessibleInterface* node = this->node()) node->virtual_hook(id, data);
    }
    // The node's own other parts (actions, value, editing, tables) as they are.
    PAGE_TEXT_RUNS_ENGINE_CALLS void* interface_cast(QAccessible::InterfaceType type) override {
        QAccessibleInterface* node = this->node();
        if (!node) return nullptr;
        if (type == QAccessible::TextInterface) return nodeText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return node->interface_cast(type);
    }

    PAGE_TEXT_RUNS_ENGINE_CALLS void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        if (QAccessibleTextInterface* text = nodeText()) text->selection(selectionIndex, startOffset, endOffset);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS int selectionCount() const override {
        QAccessibleTextInterface* text = nodeText();
        return text ? text->selectionCount() : 0;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void addSelection(int startOffset, int endOffset) override {
        if (QAccessibleTextInterface* text = nodeText()) text->addSelection(startOffset, endOffset);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void removeSelection(int selectionIndex) override {
        if (QAccessibleTextInterface* text = nodeText()) text->removeSelection(selectionIndex);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (QAccessibleTextInterface* text = nodeText()) text->setSelection(selectionIndex, startOffset, endOffset);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS int cursorPosition() const override {
        QAccessibleTextInterface* text = nodeText();
        return text ? text->cursorPosition() : 0;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void setCursorPosition(int position) override {
        if (QAccessibleTextInterface* text = nodeText()) text->setCursorPosition(position);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QString text(int startOffset, int endOffset) const override {
        QAccessibleTextInterface* text = nodeText();
        return text ? text->text(startOffset, endOffset) : QString();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                                         int* endOffset) const override {
        *startOffset = *endOffset = -1;
        QAccessibleTextInterface* text = nodeText();
        return text ? text->textBeforeOffset(offset, boundary, startOffset, endOffset) : QString();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                                        int* endOffset) const override {
        *startOffset = *endOffset = -1;
        QAccessibleTextInterface* text = nodeText();
        return text ? text->textAfterOffset(offset, boundary, startOffset, endOffset) : QString();
    }
    // Qt 6.4's default answer, which the engine's nodes give, looks for the end of the character,
    // word or sentence at the text's end and never stops: there is none, and nothing is there.
    PAGE_TEXT_RUNS_ENGINE_CALLS QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                                     int* endOffset) const override {
        *startOffset = *endOffset = -1;
        QAccessibleTextInterface* text = nodeText();
        if (!text) return {};
        const int length = text->characterCount();
        const bool byFinder = boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary ||
                              boundary == QAccessible::SentenceBoundary;
        if (byFinder && length > 0 && (offset == length || offset == -1)) {
            *startOffset = *endOffset = length;
            return {};
        }
        return text->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS int characterCount() const override {
        QAccessibleTextInterface* text = nodeText();
        return text ? text->characterCount() : 0;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS QRect characterRect(int offset) const override {
        QAccessibleTextInterface* text = nodeText();
        return text ? text->characterRect(offset) : QRect();
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS int offsetAtPoint(const QPoint& point) const override {
        QAccessibleTextInterface* text = nodeText();
        return text ? text->offsetAtPoint(point) : -1;
    }
    PAGE_TEXT_RUNS_ENGINE_CALLS void scrollToSubstring(int startIndex, int endIndex) override {
        if (QAccessibleTextInterface* text = nodeText()) text->scrollToSubstring(startIndex, endIndex);
    }
    // The engine tells no attribute and answers an empty run at the offset asked: a reader that
    // reads a text run by run hears only the part before the last run's end. With no attribute to
    // tell its parts apart, the whole text is one run.
    PAGE_TEXT_RUNS_ENGINE_CALLS QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        QAccessibleTextInterface* text = nodeText();
        if (!text) return {};
        const QString attributes = text->attributes(offset, startOffset, endOffset);
        const int length = text->characterCount();
        if (*endOffset <= *startOffset && offset >= 0 && offset <= length) {
            *startOffset = 0;
            *endOffset = length;
        }
        return attributes;
    }

private:
    // As QAccessibleInterface::textInterface() has it, whose inline call would be type-checked.
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleTextInterface* nodeText() const {
        QAccessibleInterface* node = this->node();
        return node ? reinterpret_cast<QAccessibleTextInterface*>(node->interface_cast(QAccessible::TextInterface)) : nullptr;
    }

    // The view's parent as Qt's own items answer theirs: the nearest item above it in the tree, or
    // the window above the scene's root. The engine's view answers its parent item, else the
    // window, so a page shown below an item that is not in the tree would hang from the window,
    // where no part of the window knows it, and outside the parts around it (a screen reader that
    // moves between the page and those parts tells them again as new each time).
    PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleInterface* aboveTheView() const {
        auto* view = qobject_cast<QQuickItem*>(nodeObject_.data());
        QQuickWindow* window = view ? view->window() : nullptr;
        if (!window) return node()->parent();
        for (QQuickItem* above = view->parentItem(); above && above != window->contentItem(); above = above->parentItem()) {
            if (QAccessibleInterface* inTree = QAccessible::queryAccessibleInterface(above)) return inTree;
        }
        return QAccessible::queryAccessibleInterface(window);
    }

    const QAccessible::Id node_;
    const QPointer<QObject> nodeObject_;
    QObject* const own_;
    const bool ofTheView_;
};

PAGE_TEXT_RUNS_ENGINE_CALLS QAccessibleInterface* ServedPages::served(QAccessibleInterface* node) {
    if (!node) return nullptr;
    const Place place = placeOf(node->object());
    return place.shown ? standInFor(*place.shown, *node) : node;
}

PAGE_TEXT_RUNS_ENGINE_CALLS const QAccessibleInterface* ServedPages::pageNode(const QAccessibleInterface* asked) {
    const QAccessibleInterface* node = standIns_.contains(asked) ? static_cast<const StandIn*>(asked)->node() : asked;
    if (!node) return nullptr;
    const Place place = placeOf(node->object());
    return place.shown && !place.isView ? node : nullptr;
}

// A page's node has an object of its own, a plain QObject below its parent node's; the root
// node's is below the view.
PAGE_TEXT_RUNS_ENGINE_CALLS ServedPages::Place ServedPages::placeOf(QObject* object) {
    for (QObject* at = object; at; at = at->parent()) {
        for (Shown& shown : shown_) {
            if (shown.view == at) return {&shown, at == object};
        }
        if (at->metaObject() != &QObject::staticMetaObject) return {};
    }
    return {};
}

PAGE_TEXT_RUNS_ENGINE_CALLS StandIn* ServedPages::standInFor(Shown& shown, QAccessibleInterface& node) {
    const QAccessible::Id id = QAccessible::uniqueId(&node);
    if (StandIn* known = byNode_.value(id)) return known;
    auto* own = new QObject(shown.standIns.get());
    auto* standIn = new StandIn(id, node.object(), *own, node.object() == shown.view);
    byNode_.insert(id, standIn);
    standIns_.insert(standIn);
    // Kept by Qt's accessibility cache, which deletes it with its object.
    QAccessible::registerAccessibleInterface(standIn);
    // Once the event that may name the node has been passed on.
    QObject::connect(node.object(), &QObject::destroyed, own, &QObject::deleteLater);
    return standIn;
}

void ServedPages::forget(const StandIn& standIn, QAccessible::Id node) {
    byNode_.remove(node);
    standIns_.remove(&standIn);
}

PAGE_TEXT_RUNS_ENGINE_CALLS std::unique_ptr<QAccessibleEvent> ServedPages::forStandIn(QAccessibleEvent& event) {
    // A table's model change has been applied already, to the table that the event names.
    if (event.type() == QAccessible::TableModelChanged) return nullptr;
    // The view's own events go on as they come: its stand-in is only ever met as the root's parent.
    const Place place = placeOf(event.object());
    QAccessibleInterface* node = place.shown && !place.isView ? event.accessibleInterface() : nullptr;
    if (!node) return nullptr;
    QAccessibleInterface* standIn = standInFor(*place.shown, *node);
    const auto withCursor = [&](std::unique_ptr<QAccessibleTextCursorEvent> served) -> std::unique_ptr<QAccessibleEvent> {
        served->setCursorPosition(static_cast<QAccessibleTextCursorEvent&>(event).cursorPosition());
        return served;
    };
    switch (event.type()) {
    case QAccessible::StateChanged:
        return std::make_unique<QAccessibleStateChangeEvent>(standIn, static_cast<QAccessibleStateChangeEvent&>(event).changedStates());
    case QAccessible::ValueChanged:
        return std::make_unique<QAccessibleValueChangeEvent>(standIn, static_cast<QAccessibleValueChangeEvent&>(event).value());
    case QAccessible::TextCaretMoved:
        return withCursor(std::make_unique<QAccessibleTextCursorEvent>(standIn, 0));
    case QAccessible::TextSelectionChanged: {
        auto& selection = static_cast<QAccessibleTextSelectionEvent&>(event);
        return withCursor(std::make_unique<QAccessibleTextSelectionEvent>(standIn, selection.selectionStart(), selection.selectionEnd()));
    }
    case QAccessible::TextInserted: {
        auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
        return withCursor(std::make_unique<QAccessibleTextInsertEvent>(standIn, inserted.changePosition(), inserted.textInserted()));
    }
    case QAccessible::TextRemoved: {
        auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
        return withCursor(std::make_unique<QAccessibleTextRemoveEvent>(standIn, removed.changePosition(), removed.textRemoved()));
    }
    case QAccessible::TextUpdated: {
        auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
        return withCursor(std::make_unique<QAccessibleTextUpdateEvent>(standIn, updated.changePosition(), updated.textRemoved(),
                                                                       updated.textInserted()));
    }
    default:
        return std::make_unique<QAccessibleEvent>(standIn, event.type());
    }
}

QAccessible::Id ServedPages::nodeOf(const QAccessibleInterface* served) const {
    return standIns_.contains(served) ? static_cast<const StandIn*>(served)->nodeId() : 0;
}

PAGE_TEXT_RUNS_ENGINE_CALLS bool ServedPages::heldForFocus(std::unique_ptr<QAccessibleEvent>& passed) {
    if (passed->type() != QAccessible::TextCaretMoved) return false;
    QAccessibleInterface* standIn = passed->accessibleInterface();
    const QAccessible::Id node = nodeOf(standIn);
    if (node == 0 || node == focusPassedOn_) return false;
    QAccessibleInterface* pageNode = static_cast<StandIn*>(standIn)->node();
    if (!pageNode || !pageNode->state().focused) return false;
    held_.push_back({node, static_cast<StandIn*>(standIn), std::move(passed)});
    watchTurn();
    return true;
}

void ServedPages::passOnHeldBefore(const QAccessibleEvent& passed) {
    if (held_.empty()) return;
    const QAccessible::Id node = nodeOf(passed.accessibleInterface());
    if (passed.type() == QAccessible::Focus) {
        if (node == 0) passOnHeldWhere([](const HeldCaret&) { return true; });
    } else if (node != 0) {
        passOnHeldWhere([node](const HeldCaret& held) { return held.node == node; });
    }
}

void ServedPages::passedOn(const QAccessibleEvent& passed) {
    if (passed.type() == QAccessible::Focus) focusPassedOn_ = nodeOf(passed.accessibleInterface());
    if (!held_.empty()) watchTurn();
}

void ServedPages::watchTurn() {
    if (std::exchange(turnWatched_, true)) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { ServedPages::instance().turnEnded(); });
}

void ServedPages::turnEnded() {
    turnWatched_ = false;
    passOnHeldWhere([this](const HeldCaret& held) { return held.node == focusPassedOn_ || !stillFocused(held); });
}

PAGE_TEXT_RUNS_ENGINE_CALLS bool ServedPages::stillFocused(const HeldCaret& held) {
    QAccessibleInterface* node = held.standIn->node();
    return node && node->state().focused;
}

void ServedPages::passOnHeldWhere(const std::function<bool(const HeldCaret&)>& goesNow) {
    for (auto at = held_.begin(); at != held_.end();) {
        // A node gone meanwhile, its stand-in with it, has no caret to tell.
        if (byNode_.value(at->node) != at->standIn) {
            at = held_.erase(at);
            continue;
        }
        if (!goesNow(*at)) {
            ++at;
            continue;
        }
        const std::unique_ptr<QAccessibleEvent> event = std::move(at->event);
        held_.erase(at);
        handOn(nullptr, event.get());
        // Handing on may have changed what is held.
        at = held_.begin();
    }
}

void ServedPages::show(QObject* view) {
    for (const Shown& shown : shown_) {
        if (shown.view == view) return;
    }
    shown_.push_back({view, std::make_unique<QObject>()});
    // Installed once: while a handler installed over ours may still hand events on to it, ours
    // installed again would be handed back the events it hands on. (A host that has dropped ours
    // from its chain leaves a screen reader following the engine's own nodes.)
    if (!installed_) {
        before_ = QAccessible::installUpdateHandler(&passOn);
        installed_ = true;
    }
}

void ServedPages::hide(QObject* view) {
    for (auto at = shown_.begin(); at != shown_.end(); ++at) {
        if (at->view != view) continue;
        // Erased first: the stand-ins go with their objects, and are looked for no more.
        std::unique_ptr<QObject> standIns = std::move(at->standIns);
        shown_.erase(at);
        standIns.reset();
        break;
    }
    if (!serving()) stepDown();
}

void ServedPages::stepDown() {
    if (!installed_) return;
    const QAccessible::UpdateHandler inPlace = QAccessible::installUpdateHandler(before_);
    if (inPlace == &passOn) {
        installed_ = false;
    } else {
        // Installed after ours: it stays.
        QAccessible::installUpdateHandler(inPlace);
    }
}

// Where Qt sends an event while no handler is installed: to the platform's accessibility, Qt's
// AT-SPI bridge, which updateAccessibility() reaches only then. A table's model change is not
// sent again: updateAccessibility() would apply it to the table a second time, and the bridge
// ignores it.
void toTheBridge(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TableModelChanged) return;
    const QAccessible::UpdateHandler inPlace = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(inPlace);
}

QAccessible::UpdateHandler handlerInPlace() {
    const QAccessible::UpdateHandler inPlace = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(inPlace);
    return inPlace;
}

// The events ours is handing on now, each as it came and as it was passed on (the two differ for
// a page's node): one that reaches ours again came round through the handler it was handed to.
std::vector<const QAccessibleEvent*>& handingOn() {
    static std::vector<const QAccessibleEvent*> events;
    return events;
}

void passOn(QAccessibleEvent* event) {
    ServedPages& pages = ServedPages::instance();
    std::vector<const QAccessibleEvent*>& handing = handingOn();
    if (std::find(handing.begin(), handing.end(), event) != handing.end()) {
        // Every handler on the way has had it: ours ends the chain.
        pages.cameRound();
        toTheBridge(event);
        return;
    }
    // The handler in place has had the event already: handed to it again, it would hand it back.
    const QAccessible::UpdateHandler inPlace = handlerInPlace();
    if (inPlace != &passOn && inPlace == pages.before()) pages.cameRound();
    // No page shown, and in place again: a handler installed after ours put back what it had found.
    if (!pages.serving()) pages.stepDown();
    std::unique_ptr<QAccessibleEvent> forStandIn = pages.forStandIn(*event);
    QAccessibleEvent* passed = forStandIn ? forStandIn.get() : event;
    pages.passOnHeldBefore(*passed);
    if (forStandIn && pages.heldForFocus(forStandIn)) return;
    handOn(event, passed);
    pages.passedOn(*passed);
}

void handOn(const QAccessibleEvent* event, QAccessibleEvent* passed) {
    const QAccessible::UpdateHandler before = ServedPages::instance().before();
    if (!before) {
        toTheBridge(passed);
        return;
    }
    std::vector<const QAccessibleEvent*>& handing = handingOn();
    handing.push_back(event);
    handing.push_back(passed);
    before(passed);
    handing.resize(handing.size() - 2);
}

}  // namespace

PageTextRuns::PageTextRuns(QObject* parent) : QObject(parent) {}

QAccessibleInterface* PageTextRuns::served(QAccessibleInterface* node) { return ServedPages::instance().served(node); }

PageTextRuns::~PageTextRuns() {
    if (served_) ServedPages::instance().hide(served_);
}

PAGE_TEXT_RUNS_ENGINE_CALLS void PageTextRuns::setView(QQuickItem* view) {
    if (view_ == view) return;
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view_) {
        connect(view_, &QQuickItem::visibleChanged, this, &PageTextRuns::followView);
        connect(view_, &QObject::destroyed, this, &PageTextRuns::followView);
    }
    followView();
    emit viewChanged();
}

PAGE_TEXT_RUNS_ENGINE_CALLS void PageTextRuns::followView() {
    QQuickItem* shown = view_ && view_->isVisible() ? view_.data() : nullptr;
    if (shown == served_) return;
    if (served_) ServedPages::instance().hide(served_);
    served_ = shown;
    if (served_) ServedPages::instance().show(served_);
}

}  // namespace platform

#undef PAGE_TEXT_RUNS_ENGINE_CALLS
