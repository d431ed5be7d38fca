#include "mobileSDK_UI/components/PageKeyGate.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>

#include "Platform/qt/ItemTree.h"
#include "Platform/qt/PageKeys.h"
#include "mobileSDK_UI/components/PageWayOut.h"

namespace mobileSDK_UI {
namespace {

bool isPress(const QKeyEvent& key) { return key.type() == QEvent::KeyPress; }

// Whether a key the customer pressed is among the keys from `first` to `last` (a key moved out of
// them has no event).
template <typename Iterator>
bool pressAmong(Iterator first, Iterator last) {
    return std::any_of(first, last, [](const auto& key) { return key.event && isPress(*key.event); });
}

// The engine's own items are built without C++ type information: every call on the view or on
// the page's focused item goes unchecked by the sanitizer's type check.
__attribute__((no_sanitize("vptr"))) QQuickWindow* windowOf(QQuickItem& item) { return item.window(); }

// Connects `view`'s signal named `name` to `gate`'s slot `slot`.
__attribute__((no_sanitize("vptr"))) void follow(QQuickItem& view, const char* name, PageKeyGate& gate, const char* slot) {
    const QMetaObject* type = view.metaObject();
    for (int index = 0; index < type->methodCount(); ++index) {
        const QMetaMethod signal = type->method(index);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() == name) {
            QObject::connect(&view, signal, &gate, gate.metaObject()->method(gate.metaObject()->indexOfSlot(slot)));
            return;
        }
    }
}

// Connects `view`'s console signal to `gate`. It carries the engine's own level type, which no
// slot outside the engine can name, so it is connected by index, which Qt checks no type for; a
// level is an int. Connected in C++, the console's lines cost no script run each: a frame can
// write thousands a second.
__attribute__((no_sanitize("vptr"))) void followConsole(QQuickItem& view, PageKeyGate& gate) {
    const QMetaObject* type = view.metaObject();
    for (int index = 0; index < type->methodCount(); ++index) {
        const QMetaMethod signal = type->method(index);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() == "javaScriptConsoleMessage" &&
            signal.parameterCount() >= 2 && signal.parameterType(1) == QMetaType::QString) {
            const int slot = gate.metaObject()->indexOfSlot("consoleMessage(int,QString)");
            QMetaObject::connect(&view, index, &gate, slot, Qt::DirectConnection);
            return;
        }
    }
}

// The page's console lines that are not the SDK's own, as the engine logs them when nobody listens.
Q_LOGGING_CATEGORY(pageConsole, "js", QtWarningMsg)

// A mark no page can guess: 128 random bits.
QString newMark() {
    QString mark;
    for (int part = 0; part < 4; ++part) mark += QString::number(QRandomGenerator::system()->generate(), 36);
    return mark;
}

}  // namespace

PageKeyGate::PageKeyGate(QObject* parent) : QObject(parent), documents_(newMark()) {
    answerTimer_.setSingleShot(true);
    silenceTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, &PageKeyGate::answerLate);
    connect(&silenceTimer_, &QTimer::timeout, this, [this] {
        // Not while the customer is elsewhere: told once the keys come back and still go unanswered.
        if (!keysInPage()) return;
        notice_.told();
        Q_EMIT notResponding(static_cast<int>(typedFate()));
    });
}

PageKeyGate::~PageKeyGate() {
    if (window_) window_->removeEventFilter(this);
}

__attribute__((no_sanitize("vptr"))) void PageKeyGate::setView(QQuickItem* view) {
    if (view_ == view) return;
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view_) {
        connect(view_, &QQuickItem::windowChanged, this, &PageKeyGate::watchWindow);
        for (const char* change : {"loadingChanged", "urlChanged", "renderProcessPidChanged"}) {
            follow(*view_, change, *this, "documentMayChange()");
        }
        follow(*view_, "renderProcessTerminated", *this, "rendererEnded()");
        followConsole(*view_, *this);
    }
    watchWindow();
    Q_EMIT viewChanged();
}

QString PageKeyGate::guardScript() const {
    static const QString guard = [] {
        QFile file(QStringLiteral(":/qt/qml/mobileSDK_UI/resources/scripts/key-guard.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    Q_ASSERT(!guard.isEmpty());
    return QStringLiteral("const keyGuardMark = \"%1\";\n").arg(documents_.mark()) + guard;
}

void PageKeyGate::watchWindow() {
    QQuickWindow* window = view_ ? windowOf(*view_) : nullptr;
    if (window == window_) return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        // Judged once the move has settled: a closing alert first gives the focus to the window's
        // content, then back to the page.
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &PageKeyGate::focusMoved, Qt::QueuedConnection);
    }
}

bool PageKeyGate::keysInPage() const {
    return view_ && window_ && platform::isWithin(window_->activeFocusItem(), view_);
}

bool PageKeyGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (!isPress(key)) {
        const auto dropped = std::find(droppedPresses_.begin(), droppedPresses_.end(), key.key());
        if (dropped != droppedPresses_.end()) {
            droppedPresses_.erase(dropped);
            return true;
        }
    }
    if (crossesParts(key)) {
        if (!isPress(key) || !view_) return false;
        const Crossing crossing = crossParts(*window_, *view_, key);
        if (crossing == Crossing::Nowhere) return false;
        // Whatever the page does with keys, this way out is never its own.
        if (crossing == Crossing::OutOfThePage) dropAllWaiting();
        droppedPresses_.push_back(key.key());
        return true;
    }
    if (!keysInPage()) {
        // Pressed on the page before its notice showed, or typed while the notice shows and not
        // the notice's: it waits for the page with the others.
        if (!notice_.waitsForPage(key, window_->activeFocusItem(), noticeArrival_)) return false;
        wait(key);
        return true;
    }
    if (keysPassBy_) {
        if (!leavesPage(key)) {
            wait(key);
        } else if (isPress(key)) {
            dropAllWaiting();
            leavePage(*window_, *view_, key);
        }
        return true;
    }
    // A release whose press the page already has needs no answer.
    if (waiting_.empty() && !asking_ && !isPress(key)) return false;
    wait(key);
    if (!asking_) ask();
    return true;
}

void PageKeyGate::wait(const QKeyEvent& key) {
    waiting_.push_back(WaitingKey{std::unique_ptr<QKeyEvent>(key.clone()), documents_.typedNow(), asked_ + 1});
}

void PageKeyGate::ask() {
    asking_ = true;
    Q_EMIT askPage(++asked_);
    if (!keysPassBy_ && !answerTimer_.isActive()) waitForAnswer();
}

void PageKeyGate::waitForAnswer() {
    answerAwaited_.start();
    answerTimer_.start(answerTimeout_);
}

void PageKeyGate::setAnswerTimeout(int milliseconds) {
    answerTimeout_ = milliseconds;
    if (answerTimer_.isActive()) {
        answerTimer_.start(static_cast<int>(std::max<qint64>(0, milliseconds - answerAwaited_.elapsed())));
    }
}

void PageKeyGate::askAnew() {
    if (asking_) {
        ask();
    } else {
        // Learns which document is there, so that keys typed into it wait for it; nothing waits
        // for this answer.
        Q_EMIT askPage(++asked_);
    }
}

void PageKeyGate::answerLate() {
    keysPassBy_ = true;
    const auto out = std::find_if(waiting_.begin(), waiting_.end(),
                                  [](const WaitingKey& key) { return isPress(*key.event) && leavesPage(*key.event); });
    if (out != waiting_.end() && keysInPage()) {
        // The customer left: what they typed before is not the page's any more.
        const std::unique_ptr<QKeyEvent> key = std::move(out->event);
        dropAllWaiting();
        leavePage(*window_, *view_, *key);
    }
    if (!notice_.silent()) silenceTimer_.start(silenceTimeout_);
    // Asked anew: a page that committed a new document meanwhile may have dropped the question
    // without a load's end to ask again at, and only a page that answers nothing is silent.
    ask();
}

void PageKeyGate::pageAnswered(int ask, bool answered, double shownAt, bool keysInFrame) {
    // A question asked before the view's document changed may be answered by the document on its
    // way out, or never: only those asked since tell of the document, and only the last one lets
    // the keys go.
    if (ask < changedAt_ || !answered) return;
    answeredAsk_ = std::max(answeredAsk_, ask);
    const bool typed = pressAmong(waiting_.begin(), waiting_.end());
    // The notice that the page responds again still shows, and what waited for the page was typed
    // into a document that has gone: the notice says so now.
    if (dropKeysTypedBefore(shownAt, keysInFrame) && notice_.answered()) tellRespondingAgain();
    // Typed into the page while none of its documents is on the screen: it went nowhere.
    if (!std::isfinite(shownAt) && typed && keysInPage()) typedIntoNothing_ = true;
    int oldest = INT_MAX;
    for (const WaitingKey& key : waiting_) oldest = std::min(oldest, key.typed.answersBefore);
    documents_.answered(shownAt, oldest, keysInFrame);
    if (ask != asked_ || !asking_) return;
    asking_ = false;
    if (!std::isfinite(shownAt) && typedIntoNothing_ && keysInPage()) {
        // The page answers with nothing of its own on the screen: what is typed goes nowhere. It
        // counts as silent from the first such key until a document of it shows.
        if (!keysPassBy_ && !answerTimer_.isActive() && !silenceTimer_.isActive()) waitForAnswer();
        return;
    }
    typedIntoNothing_ = false;
    keysPassBy_ = false;
    answerTimer_.stop();
    silenceTimer_.stop();
    if (notice_.pageAnswered()) tellRespondingAgain();
    // What waits then was typed before any document showed: it goes once the first has.
    if (std::isfinite(shownAt)) giveWaitingKeys();
}

bool PageKeyGate::dropKeysTypedBefore(double shownAt, bool keysInFrame) {
    const auto typedBefore = [&](const WaitingKey& key) { return documents_.typedBefore(key.typed, shownAt, keysInFrame); };
    const auto out = std::find_if(waiting_.begin(), waiting_.end(), [&](const WaitingKey& key) {
        return typedBefore(key) && isPress(*key.event) && leavesPage(*key.event);
    });
    if (out != waiting_.end() && keysInPage()) {
        // Typed into a document that has gone, or before any showed: it does what it does on a
        // page that does not answer.
        const std::unique_ptr<QKeyEvent> key = std::move(out->event);
        const bool typedForThePage = pressAmong(waiting_.begin(), waiting_.end());
        dropAllWaiting();
        leavePage(*window_, *view_, *key);
        return typedForThePage;
    }
    const bool dropped = dropWaiting(typedBefore) > 0;
    typedLost_ = typedLost_ || dropped;
    return dropped;
}

void PageKeyGate::dropAllWaiting() {
    typedLost_ = typedLost_ || pressAmong(waiting_.begin(), waiting_.end());
    waiting_.clear();
}

void PageKeyGate::tellRespondingAgain() {
    Q_EMIT respondingAgain(static_cast<int>(typedFate()));
    typedLost_ = false;
}

TypedFate PageKeyGate::typedFate() const {
    if (!typedLost_) return TypedFate::Kept;
    return pressAmong(waiting_.begin(), waiting_.end()) ? TypedFate::Partly : TypedFate::Lost;
}

template <typename Pick>
std::size_t PageKeyGate::dropWaiting(Pick drop) {
    std::vector<int> presses;
    std::size_t dropped = 0;
    std::vector<WaitingKey> kept;
    for (WaitingKey& key : waiting_) {
        const int code = key.event->key();
        if (isPress(*key.event)) {
            if (drop(key)) {
                presses.push_back(code);
                ++dropped;
                continue;
            }
        } else if (const auto press = std::find(presses.begin(), presses.end(), code); press != presses.end()) {
            presses.erase(press);
            continue;
        } else if (drop(key)) {
            continue;
        }
        kept.push_back(std::move(key));
    }
    waiting_ = std::move(kept);
    droppedPresses_.insert(droppedPresses_.end(), presses.begin(), presses.end());
    return dropped;
}

bool PageKeyGate::documentTold(const QString& line) {
    const PageKeyDocuments::Told told = documents_.tell(line);
    if (told == PageKeyDocuments::Told::PageShown && (!waiting_.empty() || typedIntoNothing_) && !asking_) ask();
    if (told == PageKeyDocuments::Told::NewFrameDocument) {
        // Its page's answer, once it comes, tells whether the keys are in a frame; a page that
        // answers at once leaves the document no say over the keys typed after.
        askAnew();
    }
    return told != PageKeyDocuments::Told::Nothing;
}

void PageKeyGate::consoleMessage(int level, const QString& message) {
    if (documentTold(message)) return;
    switch (level) {
        case 0:
            qCInfo(pageConsole).noquote() << message;
            break;
        case 1:
            qCWarning(pageConsole).noquote() << message;
            break;
        default:
            qCCritical(pageConsole).noquote() << message;
    }
}

void PageKeyGate::waitForPage() {
    if (notice_.waited()) silenceTimer_.start(answerTimeout_ + silenceTimeout_);
}

void PageKeyGate::giveWaitingKeys() {
    // While the notice has the keys, they are given once the keys are back in the page.
    if (!keysInPage()) return;
    // The keys typed after the last answered question was asked wait for another: the keys given
    // before them may have set the page to work that it has not answered through.
    const auto unanswered = std::find_if(waiting_.begin(), waiting_.end(),
                                         [&](const WaitingKey& key) { return key.question > answeredAsk_; });
    std::vector<WaitingKey> keys(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(unanswered));
    waiting_.erase(waiting_.begin(), unanswered);
    // A drop is news until the notice has told it or the page gets keys typed after it: an answer
    // that gives the page nothing (a next page's, say, between its showing and its script's going
    // busy) leaves it untold.
    if (pressAmong(keys.begin(), keys.end())) typedLost_ = false;
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        // Once a key has taken the focus out of the page, the keys after it are dropped.
        if (!keysInPage()) {
            typedLost_ = typedLost_ || pressAmong(key, keys.end());
            dropAllWaiting();
            return;
        }
        give(*key->event);
    }
    if (!waiting_.empty() && keysInPage() && !asking_) ask();
}

void PageKeyGate::give(QKeyEvent& key) {
    if (isPress(key)) {
        if (platform::PageKeyWatcher* watcher = platform::pageKeyWatcherAbove(*view_)) watcher->keyGiven(*view_, key);
    }
    const std::unique_ptr<QKeyEvent> form = platform::pageFormOf(key);
    // Straight to the window, as the window system's key went on past its event filters: the
    // filters, the host's application-wide ones too, saw the key as it was typed.
    static_cast<QObject*>(window_.data())->event(form ? form.get() : &key);
}

void PageKeyGate::focusMoved() {
    const bool inPage = keysInPage();
    const bool entered = inPage && !keysWereInPage_;
    keysWereInPage_ = inPage;
    if (!inPage) {
        // An alert (the page's own, the flow's, the notice) keeps what waits for the page; anywhere
        // else the customer left the page.
        if (!window_ || !platform::popupOf(window_->activeFocusItem())) dropAllWaiting();
        return;
    }
    if (!entered) return;
    notice_.keysBack();
    Q_EMIT keysEntered();
    if (!asking_) {
        // What waited goes as the page last answered, when nothing was asked since (its document
        // may have changed then); else once it answers. Keys the page has answered for wait only
        // for the keys to come back.
        if (!waiting_.empty() && answeredAsk_ == asked_) {
            giveWaitingKeys();
        } else {
            ask();
        }
    } else if (keysPassBy_ && !silenceTimer_.isActive()) {
        silenceTimer_.start(silenceTimeout_);
    }
}

void PageKeyGate::documentMayChange() {
    askAnew();
    changedAt_ = asked_;
}

void PageKeyGate::rendererEnded() { stopWaiting(); }

__attribute__((no_sanitize("vptr"))) void PageKeyGate::stopWaiting() {
    waiting_.clear();
    typedIntoNothing_ = false;
    documents_.forgetFrames();
    asking_ = false;
    keysPassBy_ = false;
    notice_.keysBack();
    answerTimer_.stop();
    silenceTimer_.stop();
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = nullptr;
    if (view_) disconnect(view_, &QQuickItem::windowChanged, this, &PageKeyGate::watchWindow);
}

}  // namespace mobileSDK_UI
