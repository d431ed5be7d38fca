#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include "DemoController.h"
#include "demo/SampleCustomer.h"

namespace {

using zelvo::demo::DemoOptions;

constexpr int kPollMs = 50;
// The window counts as settled after this many polls in a row with nothing moving.
constexpr int kQuietPolls = 3;
// Mock steps take 2 s; a provider or a bank's page may take longer, but not this long. Counted
// from the flow's last step, not from its start: on a busy machine a flow that moves on steadily
// took longer than this in all (the mock sale at load 180 on two cores: its success screen at
// 172 s, no step longer than 52 s).
constexpr int kStallMs = 180'000;

// A test card each brand's form accepts, and what a customer types into the card form.
constexpr const char* kCardNumber = "4111111111111111";
constexpr const char* kCardHolder = "ALEX MORGAN";
constexpr const char* kExpiry = "1230";
constexpr const char* kCvv = "123";

// Whether an issuer's challenge form is in the document: a submit button or a form, in a document
// that has been parsed.
constexpr const char* kChallengeFormThere = R"js((function () {
    return document.readyState !== 'loading' &&
        (document.querySelector('button[type=submit], button:not([type]), input[type=submit]') !== null ||
         document.forms.length > 0);
})())js";

// Fills the empty text fields of an issuer's challenge page and presses its first submit button,
// as the customer would; a page without one has its form sent.
constexpr const char* kSubmitChallenge = R"js((function () {
    for (const input of document.querySelectorAll('input[type=password], input[type=text], input:not([type])')) {
        if (!input.value) input.value = '1234';
    }
    const submit = document.querySelector('button[type=submit], button:not([type]), input[type=submit]');
    if (submit) { submit.click(); return; }
    if (document.forms.length > 0) document.forms[0].submit();
})())js";

// A world of the autopilot's own: nothing the page's scripts change (an overridden querySelector,
// say) reaches what runs there.
constexpr quint32 kApplicationWorld = 1;

// An animation that loops for ever (a spinner, jumping dots) never ends, so it is not waited for.
bool endless(const QObject& animation) {
    if (animation.property("loops").toInt() < 0) return true;
    for (const QObject* child : animation.children()) {
        if (child->inherits("QQuickAbstractAnimation") && endless(*child)) return true;
    }
    return false;
}

bool closeTo(const QVariant& a, const QVariant& b) {
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber) return std::abs(x - y) < 0.01;
    return a == b;
}

// Whether this object is in motion or still loading.
bool moving(const QObject& object) {
    if (object.inherits("QQuickAbstractAnimation")) return object.property("running").toBool() && !endless(object);
    if (object.inherits("QQuickTransition")) return object.property("running").toBool();
    if (object.inherits("QQuickBehavior")) {
        // A behaviour is on its way while its property has not reached the value it goes to.
        const QVariant target = object.property("targetValue");
        const auto property = object.property("targetProperty").value<QQmlProperty>();
        return target.isValid() && property.isValid() && !closeTo(property.read(), target);
    }
    if (object.inherits("QQuickPopup")) {
        return object.property("visible").toBool() != object.property("opened").toBool();
    }
    if (object.inherits("QQuickFlickable")) return object.property("moving").toBool();
    if (object.inherits("QQuickImageBase")) {
        return object.property("visible").toBool() && object.property("status").toInt() == 2;  // Image.Loading
    }
    if (object.inherits("QQuickWebEngineView")) return object.property("loading").toBool();
    return false;
}

// A web view's own items are the engine's, built without C++ type information: a call on them
// is one the sanitizers cannot check, and nothing in them is ours to find. Walks stop at the view.
bool isWebView(const QObject& object) { return object.inherits("QQuickWebEngineView"); }

// Walks the object tree and the visual tree (popups, loaded screens and delegates hang in one or
// the other) and tells whether anything below `root` moves. Hidden items count too: a screen's
// entrance may run in a hidden helper item whose values the visible parts read.
bool anythingMoves(QObject* root, QSet<QObject*>& seen) {
    if (!root || seen.contains(root)) return false;
    seen.insert(root);
    if (moving(*root)) return true;
    if (isWebView(*root)) return false;
    for (QObject* child : root->children()) {
        if (anythingMoves(child, seen)) return true;
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (anythingMoves(child, seen)) return true;
        }
    }
    return false;
}

QObject* findInherited(QObject* root, const char* className) {
    if (!root) return nullptr;
    if (root->inherits(className)) return root;
    if (isWebView(*root)) return nullptr;
    for (QObject* child : root->children()) {
        if (auto* found = findInherited(child, className)) return found;
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (auto* found = findInherited(child, className)) return found;
        }
    }
    return nullptr;
}

// What the row of the methods screen holds: "newCard", "tokenize", "savedCard", ...
QString rowContent(const QQuickItem& cell) {
    QVariant row = cell.property("model");
    if (row.canConvert<QJSValue>()) row = row.value<QJSValue>().toVariant();
    const QObject* values = row.value<QObject*>();
    return values ? values->property("content").toString() : QString();
}

// Scrolls the sheet that holds `item` so that all of it is on the window.
void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* flickable = item.parentItem(); flickable; flickable = flickable->parentItem()) {
        if (!flickable->inherits("QQuickFlickable")) continue;
        auto* content = flickable->property("contentItem").value<QQuickItem*>();
        if (!content) return;
        const qreal top = item.mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = top + item.height();
        const qreal view = flickable->height();
        qreal y = flickable->property("contentY").toReal();
        if (bottom > y + view) y = bottom - view + 16;
        if (top < y) y = top - 16;
        const qreal last = std::max<qreal>(0, flickable->property("contentHeight").toReal() - view);
        flickable->setProperty("contentY", std::clamp<qreal>(y, 0, last));
        return;
    }
}

}  // namespace

Autopilot::Autopilot(QQuickWindow& window, DemoController& controller, DemoOptions options, QDir pictures,
                     QObject* parent)
    : QObject(parent), window_(window), controller_(controller), options_(std::move(options)),
      pictures_(std::move(pictures)) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
    // A flow that stalls ends the demo with a failure instead of hanging.
    stall_.setSingleShot(true);
    stall_.setInterval(kStallMs);
    connect(&stall_, &QTimer::timeout, this, [this] {
        std::cerr << "the flow stalled: it stood on " << (stage_.isEmpty() ? std::string("its way") : stage_.toStdString())
                  << " for " << kStallMs / 1000 << " s" << std::endl;
        QCoreApplication::exit(1);
    });
}

void Autopilot::start() {
    // The size of a phone.
    window_.resize(390, 844);
    pictures_.mkpath(QStringLiteral("."));
    std::cout << "pictures go to " << pictures_.absolutePath().toStdString() << std::endl;
    std::cout << (options_.apiHost.empty() ? "mock mode, " : "provider " + options_.apiHost + ", ")
              << zelvo::demo::name(options_.flow) << " flow, " << zelvo::demo::name(options_.action) << " of "
              << options_.amount << " " << options_.currency << " with a " << zelvo::demo::name(options_.card)
              << " card" << (options_.dark ? ", dark" : "") << std::endl;
    connect(&controller_, &DemoController::flowEnded, this, [this] {
        finishing_ = true;
        stage_.clear();
        quietPolls_ = 0;
        stall_.start();
    });
    stage_ = QStringLiteral("checkout");
    poll_.start();
    stall_.start();
}

QQuickItem* Autopilot::screenItem() const {
    auto* loader = find(QStringLiteral("screen"));
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

QString Autopilot::stage() const {
    auto* loader = find(QStringLiteral("screen"));
    if (!loader) return {};
    auto* container = window_.contentItem()->findChild<QQuickItem*>(QStringLiteral("zelvoPaymentContainer"),
                                                                     Qt::FindDirectChildrenOnly);
    if (auto* alert = container ? container->findChild<QObject*>(QStringLiteral("alert")) : nullptr;
        alert && alert->property("visible").toBool()) {
        return QStringLiteral("alert");
    }
    const QString screen = loader->property("shownScreen").toString();
    // Between an alert and the flow's end nothing is shown.
    return screen == QLatin1String("none") ? QString() : screen;
}

bool Autopilot::settled() {
    QSet<QObject*> seen;
    if (anythingMoves(window_.contentItem(), seen)) {
        quietPolls_ = 0;
        return false;
    }
    return ++quietPolls_ >= kQuietPolls;
}

void Autopilot::poll() {
    if (finishing_) {
        // The flow has gone; the window shows how it ended.
        if (settled()) finish();
        return;
    }
    if (stage_ == QLatin1String("checkout")) {
        if (!settled()) return;
        save(stage_);
        tap(find(QStringLiteral("pay")));
        stage_.clear();
        stall_.start();
        return;
    }
    const QString now = stage();
    if (now != stage_) {
        stage_ = now;
        stall_.start();
        step_ = 0;
        done_ = false;
        filled_ = false;
        quietPolls_ = 0;
        lastPage_ = QImage();
        ++stagesSeen_;
        formThere_ = false;
        if (now == QLatin1String("alert")) {
            auto* title = find(QStringLiteral("alertTitle"));
            auto* message = find(QStringLiteral("alertMessage"));
            std::cout << "alert: " << (title ? title->property("text").toString().toStdString() : std::string())
                      << (message ? ": " + message->property("text").toString().toStdString() : std::string())
                      << std::endl;
        } else if (!now.isEmpty()) {
            std::cout << "screen: " << now.toStdString() << std::endl;
        }
        return;
    }
    if (now.isEmpty() || done_ || !settled()) return;
    done_ = act(now);
    ++step_;
    quietPolls_ = 0;
}

bool Autopilot::act(const QString& stage) {
    if (stage == QLatin1String("threeDSecurePage") || stage == QLatin1String("apsPage")) return answerThePage();
    if (step_ == 0) save(stage);
    if (stage == QLatin1String("alert")) {
        // The last button ends what the alert asks about: it confirms a close, or acknowledges an error.
        QQuickItem* last = nullptr;
        for (int index = 0; auto* button = find(QStringLiteral("alertButton%1").arg(index)); ++index) last = button;
        tap(last);
        return true;
    }
    if (stage == QLatin1String("paymentMethods")) return payOnTheMethodsScreen();
    if (stage == QLatin1String("customerFields") || stage == QLatin1String("clarificationFields")) {
        if (step_ == 0) {
            if (auto* inputs = find(QStringLiteral("inputs"))) fill(inputs);
            return false;
        }
        save(stage + QStringLiteral("-filled"));
        auto* send = find(QStringLiteral("payButton"), nullptr, false);
        if (!send || send->property("disabled").toBool()) {
            giveUp("the form does not take the sample customer's answers");
            return true;
        }
        tap(send);
        return true;
    }
    if (stage == QLatin1String("successResult")) tap(find(QStringLiteral("doneButton")));
    if (stage == QLatin1String("declineResult")) tap(find(QStringLiteral("mainButton")));
    // The loading screens move on by themselves.
    return true;
}

bool Autopilot::payOnTheMethodsScreen() {
    auto* rows = find(QStringLiteral("rows"));
    if (!rows) return true;
    QQuickItem* chosen = nullptr;
    const bool saved = options_.card == DemoOptions::Card::Saved;
    for (const bool wantSaved : {saved, false}) {
        for (auto* cell : rows->childItems()) {
            if (!cell->isVisible() || !cell->objectName().startsWith(QLatin1String("row_"))) continue;
            const QString content = rowContent(*cell);
            const bool fits = wantSaved ? content == QLatin1String("savedCard")
                                        : content == QLatin1String("newCard") || content == QLatin1String("tokenize");
            if (fits) {
                chosen = cell;
                break;
            }
        }
        if (chosen) break;
        if (wantSaved && step_ == 0) std::cout << "no saved card on offer: paying with a new card" << std::endl;
    }
    if (!chosen) {
        giveUp("no card form on offer");
        return true;
    }
    if (!chosen->property("isExpanded").toBool() && chosen->property("hasHeader").toBool()) {
        tap(find(QStringLiteral("cellHeader"), chosen));
        return false;
    }
    const QString content = rowContent(*chosen);
    const auto typeIfEmpty = [&](const char* name, const char* text) {
        auto* field = find(QString::fromLatin1(name), chosen);
        auto* input = field ? find(QStringLiteral("textInput"), field) : nullptr;
        if (input && input->property("text").toString().isEmpty()) type(field, QString::fromLatin1(text));
    };
    // A pay button is disabled until its form is complete; it is there once the form is.
    if (find(QStringLiteral("payButton"), chosen, false) && !filled_) {
        if (content != QLatin1String("savedCard")) {
            typeIfEmpty("cardNumber", kCardNumber);
            typeIfEmpty("cardHolder", kCardHolder);
        }
        typeIfEmpty("expiry", kExpiry);
        typeIfEmpty("cvv", kCvv);
        if (auto* customer = find(QStringLiteral("customerFields"), chosen)) fill(customer);
        filled_ = true;
        return false;
    }
    auto* pay = find(QStringLiteral("payButton"), chosen, false);
    if (!pay) return false;
    save(QStringLiteral("paymentMethods-filled"));
    if (pay->property("disabled").toBool()) {
        giveUp("the card form does not take the test card");
        return true;
    }
    tap(pay);
    return true;
}

bool Autopilot::answerThePage() {
    auto* screen = screenItem();
    if (!screen) return false;
    if (screen->property("loadFailed").toBool()) {
        save(stage_);
        std::cout << "the page did not load" << std::endl;
        tap(find(QStringLiteral("pageLoadErrorClose")));
        return true;
    }
    if (screen->property("isLoading").toBool()) {
        // A frictionless page works behind the spinner and the flow moves on when it is done.
        save(stage_);
        std::cout << "a frictionless page: waiting for it to go on" << std::endl;
        return true;
    }
    auto* page = findInherited(screen, "QQuickWebEngineView");
    if (!page) return false;
    // The engine draws a page some frames after it has loaded; its picture waits until it stands still.
    const QImage frame = window_.grabWindow();
    if (frame != lastPage_) {
        lastPage_ = frame;
        return false;
    }
    // On a busy machine the picture can stand still before the issuer's form is in the document:
    // the form is asked for first, and sent on a later poll once the page said it is there.
    if (!formThere_) {
        askWhetherTheFormIsThere(*page);
        return false;
    }
    save(stage_);
    std::cout << "a challenge page: submitting it" << std::endl;
    QMetaObject::invokeMethod(page, "runJavaScript", Q_ARG(QString, QString::fromLatin1(kSubmitChallenge)),
                              Q_ARG(quint32, kApplicationWorld), Q_ARG(QJSValue, QJSValue()));
    return true;
}

void Autopilot::askWhetherTheFormIsThere(QObject& page) {
    QJSEngine* engine = qjsEngine(&page);
    if (!engine) return;
    // The engine holds the autopilot only to answer it; it never owns it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    const QJSValue answer = engine->evaluate(QStringLiteral(
        "(function (autopilot, stage) { return there => autopilot.pageAnswered(stage, there === true); })"));
    const QJSValue callback = answer.call({engine->newQObject(this), stagesSeen_});
    QMetaObject::invokeMethod(&page, "runJavaScript", Q_ARG(QString, QString::fromLatin1(kChallengeFormThere)),
                              Q_ARG(quint32, kApplicationWorld), Q_ARG(QJSValue, callback));
}

void Autopilot::pageAnswered(int stage, bool formThere) {
    // An answer from a stage the flow has left since counts for nothing.
    if (stage == stagesSeen_ && formThere) formThere_ = true;
}

void Autopilot::giveUp(const char* why) {
    // Nothing the autopilot can do moves the flow on: waiting for the stall guard would only
    // delay the same failure by minutes.
    poll_.stop();
    std::cerr << "the demo cannot go on: " << why << std::endl;
    QCoreApplication::exit(1);
}

void Autopilot::finish() {
    poll_.stop();
    save(QStringLiteral("result"));
    const bool expected = controller_.lastEndedAsExpected();
    std::cout << "result: " << controller_.lastResult().toStdString()
              << (expected ? "" : " (not the result the options asked for)") << std::endl;
    QCoreApplication::exit(expected ? 0 : 1);
}

void Autopilot::fill(QQuickItem* below) {
    // Each input row carries its field and is named after it.
    for (auto* child : below->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName().isEmpty() || !child->property("field").isValid()) {
            fill(child);
        } else {
            type(child, QString::fromStdString(zelvo::demo::sampleValueFor(child->objectName().toStdString())));
        }
    }
}

void Autopilot::save(const QString& name) {
    const QString file = pictures_.filePath(QStringLiteral("%1-%2.png").arg(++pictureCount_, 2, 10, QLatin1Char('0')).arg(name));
    if (window_.grabWindow().save(file)) std::cout << "picture: " << file.toStdString() << std::endl;
}

QQuickItem* Autopilot::find(const QString& objectName, QQuickItem* below, bool enabledOnly) const {
    // Rows and popups live in the visual tree, not always among an item's QObject children.
    QQuickItem* root = below ? below : window_.contentItem();
    if (isWebView(*root)) return nullptr;
    for (auto* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == objectName && (child->isEnabled() || !enabledOnly)) return child;
        if (auto* found = find(objectName, child, enabledOnly)) return found;
    }
    return nullptr;
}

void Autopilot::tap(QQuickItem* item) {
    if (!item) return;
    scrollIntoView(*item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void Autopilot::type(QQuickItem* field, const QString& text) {
    auto* input = field ? find(QStringLiteral("textInput"), field) : nullptr;
    if (!input) return;
    scrollIntoView(*field);
    input->forceActiveFocus();
    for (const QChar character : text) QTest::keyClick(&window_, character.toLatin1());
}
