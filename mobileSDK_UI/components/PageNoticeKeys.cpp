/*
 * Sorts keys typed outside the page into those held for it and those left to the notice, using a
 * state that telling, answering, waiting and the keys' return move along.
 */
#include "mobileSDK_UI/components/PageNoticeKeys.h"

#include <QKeyEvent>

#include "Platform/qt/ItemTree.h"

namespace mobileSDK_UI {
namespace {

// The keys an alert uses: they move among its buttons and press them.
bool usedByAlert(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

}  // namespace

void PageNoticeKeys::told() {
    state_ = State::Silent;
    toldAt_.start();
}

bool PageNoticeKeys::pageAnswered() {
    // Only the first answer after a telling returns true, so repeated answers announce nothing.
    if (state_ != State::Silent) return false;
    state_ = State::Answered;
    return true;
}

bool PageNoticeKeys::waited() {
    if (state_ != State::Silent) return false;
    // With None, the page's next answer is not announced.
    state_ = State::None;
    return true;
}

bool PageNoticeKeys::waitsForPage(const QKeyEvent& key, QQuickItem* focused, int arrivalMs) const {
    // With 500, a Tab at 200 ms waits for the page although alerts use Tab; at 500 ms it no longer
    // does.
    const bool justShown = state_ == State::Silent && toldAt_.isValid() && toldAt_.elapsed() < arrivalMs;
    // The notice, or an alert that took its place.
    const bool noticeHasTheKeys = state_ != State::None && platform::popupOf(focused);
    return justShown || (noticeHasTheKeys && !usedByAlert(key));
}

}  // namespace mobileSDK_UI
