#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace platform {

// While `view` (a web view) is shown, a screen reader hears the text of its page's fields whole.
//
// The web engine (QtWebEngine 6.4) answers every question for the text attributes of a page's
// node with an empty run at the offset asked, and Orca speaks a field's text only up to the end
// of the last run it was given: "1234" of "12345". While the view is shown, assistive technology
// is served the page's nodes through stand-ins that answer as the engine's nodes do, except that
// an empty run is one run over the whole text, and the word (character, sentence) at the text's
// end is empty: Qt's default answer, which the engine's nodes give, never returns there.
//
// A screen reader meets the stand-ins in the events it follows, which pass through Qt's one update
// handler, and in a walk down the tree through a part that serves the view as `served` does (the
// SDK's sheet; one that walks through another part meets the engine's own nodes, as before). While
// some view is shown ours is in place: it passes each event on to the handler it found in place (to
// Qt's AT-SPI bridge when there was none), an event of a page's node naming the node's stand-in,
// every other event as it came. Once no view is shown it puts the handler it found back. A handler
// installed over ours stays in place: ours then passes on what that handler hands it, and steps
// down at the first event after that handler has put it back with no view shown. No event goes
// round: when the handler ours found is installed again over ours, keeping ours as its next (or
// leads back to ours otherwise), ours hands on to the bridge from then on, as the end of the chain,
// so that each handler is given each event once. Ours passes the page's events on in the order a
// screen reader needs: a caret move of the focused node after that node's focus (see
// ServedPages::heldForFocus). The host's own items, and all else outside the pages' trees, are
// served as before; a view met as the parent of its page's root is served through a stand-in too,
// which knows the root's stand-in for its child (a screen reader takes a node whose parent does not
// know it for gone), and whose parent is the nearest item above the view in the tree, as Qt's own
// items answer (the engine's view answers the window when its parent item is not in the tree: the
// page then hung from the window, outside the sheet that holds it).
//
// A QML type of the UI's module (mobileSDK_UI/components/PageTextRunsElement.h).
class PageTextRuns : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit PageTextRuns(QObject* parent = nullptr);
    ~PageTextRuns() override;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);

    // `node` as assistive technology is served it: a shown view, or a node of its page, through
    // its stand-in; anything else as it is. A part that holds a shown view answers it so for its
    // child, so that a reader that walks down to the page (one that starts while the keys are in
    // it) meets the stand-ins it meets in the events.
    static QAccessibleInterface* served(QAccessibleInterface* node);

signals:
    void viewChanged();

private:
    void followView();

    QPointer<QQuickItem> view_;
    // The view whose page is served now, or null; only compared, as it may be on its way out.
    QObject* served_ = nullptr;
};

}  // namespace platform
