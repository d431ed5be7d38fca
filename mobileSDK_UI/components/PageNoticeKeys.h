#pragma once

#include <QElapsedTimer>

class QKeyEvent;
class QQuickItem;

namespace mobileSDK_UI {

// The keys around the notice that a page does not respond (PageKeyGate's map tells the rule):
// which keys reaching the window while the keys are out of the page wait for the page.
class PageNoticeKeys {
public:
    // The page was told as not responding.
    void told();
    // The page answered: true when it had been told as not responding (the notice now says so).
    bool pageAnswered();
    // The customer chose to wait: true when the page had been told as not responding.
    bool waited();
    // The keys are back in the page, whatever the notice said.
    void keysBack() { state_ = State::None; }
    // The notice says that the page responds again, and still has the keys.
    bool answered() const { return state_ == State::Answered; }
    bool silent() const { return state_ == State::Silent; }
    // Whether `key`, reaching the window while `focused` has the keys, waits for the page: it was
    // pressed on the page before the notice showed (within `arrivalMs` of it), or is typed while the
    // notice has the keys and is not one the notice uses.
    bool waitsForPage(const QKeyEvent& key, QQuickItem* focused, int arrivalMs) const;

private:
    // Nobody has the notice's keys, the notice of a silent page has them, or that notice once the
    // page answered.
    enum class State { None, Silent, Answered };

    State state_ = State::None;
    QElapsedTimer toldAt_;
};

}  // namespace mobileSDK_UI
