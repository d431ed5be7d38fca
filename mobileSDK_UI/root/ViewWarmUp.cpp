#include "mobileSDK_UI/root/ViewWarmUp.h"

#include <utility>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>

#include "mobileSDK_UI/components/PixelImage.h"
#include "mobileSDK_UI/root/SDKScreen.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/theme/DefaultDimensionScheme.h"
#include "mobileSDK_UI/theme/SdkImage.h"

namespace mobileSDK_UI {
namespace {

// The screens a flow shows, in the order a flow meets them. The web pages' screens are left out:
// they bring the web engine's module, which only a flow that shows a page needs.
constexpr SDKScreen kScreens[] = {SDKScreen::InitialLoading, SDKScreen::PaymentMethods,    SDKScreen::Loading,
                                  SDKScreen::SuccessResult,  SDKScreen::DeclineResult,     SDKScreen::CustomerFields,
                                  SDKScreen::ClarificationFields};

// The icons drawn at their own size on the first screens, in both schemes.
constexpr const char* kIcons[] = {"poweredByLogo", "chevron"};

// Shapes a line of text in `font`, so its font engine is loaded as the screens' texts will need
// it.
void prepareFont(const QFont& font) {
    (void)QFontMetricsF(font).horizontalAdvance(
        QStringLiteral("0123456789 .,:-$€ AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"));
}

}  // namespace

ViewWarmUp::ViewWarmUp(std::function<QQmlEngine*()> engine, QObject* parent)
    : QObject(parent), askEngine_(std::move(engine)) {
    steps_.emplace_back([] {
        (void)ViewFactory::screenSource(SDKScreen::None);
        return true;
    });
    steps_.emplace_back([this] { return fillFontDatabase(); });
    // The fonts of the theme's sizes, plain and bold, one per step.
    const DefaultDimensionScheme dimensions;
    for (const qreal size : {dimensions.tinyFont, dimensions.smallFont, dimensions.middleFont, dimensions.bigFont,
                             dimensions.biggerFont, dimensions.hugeFont}) {
        for (const bool bold : {false, true}) {
            steps_.emplace_back([size, bold] {
                QFont font = QGuiApplication::font();
                font.setPixelSize(qRound(size));
                font.setBold(bold);
                prepareFont(font);
                return true;
            });
        }
    }
    for (const char* icon : kIcons) {
        for (const bool dark : {false, true}) {
            steps_.emplace_back([icon, dark] {
                if (const auto source = sdkImage(icon, dark)) PixelImage::prepare(*source);
                return true;
            });
        }
    }
    steps_.emplace_back([this] {
        engine_ = askEngine_ ? askEngine_() : nullptr;
        return !engine_ || compile(*engine_, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
    });
    for (const SDKScreen screen : kScreens) {
        steps_.emplace_back([this, screen] {
            const QUrl source = ViewFactory::screenSource(screen);
            return !engine_ || source.isEmpty() || compile(*engine_, source);
        });
    }
    // From the event loop: whoever made it goes on first.
    QTimer::singleShot(0, this, &ViewWarmUp::runNextStep);
}

ViewWarmUp::~ViewWarmUp() {
    // The font database's thread finishes what it started (fontconfig's set-up cannot be
    // interrupted); nothing runs after this object.
    if (fonts_) {
        fonts_->wait();
        delete fonts_;
    }
    for (const auto& component : components_) delete component.data();
}

void ViewWarmUp::runNextStep() {
    if (waiting_) return;
    if (next_ >= steps_.size()) return;
    const bool done = steps_[next_++]();
    if (!done) {
        waiting_ = true;
        return;
    }
    if (next_ >= steps_.size()) {
        Q_EMIT finished();
        return;
    }
    QTimer::singleShot(0, this, &ViewWarmUp::runNextStep);
}

void ViewWarmUp::resume() {
    if (!waiting_) return;
    waiting_ = false;
    if (next_ >= steps_.size()) {
        Q_EMIT finished();
        return;
    }
    QTimer::singleShot(0, this, &ViewWarmUp::runNextStep);
}

bool ViewWarmUp::fillFontDatabase() {
    // Reading fontconfig's configuration and caches takes longer than a frame; the font database
    // is thread-safe, and the GUI thread takes it over filled.
    fonts_ = QThread::create([] { (void)QFontDatabase::families(); });
    connect(fonts_, &QThread::finished, this, [this] {
        fonts_->wait();
        delete std::exchange(fonts_, nullptr);
        resume();
    });
    fonts_->start(QThread::LowPriority);
    return false;
}

bool ViewWarmUp::compile(QQmlEngine& engine, const QUrl& url) {
    // A child of the engine, so that it goes with an engine that goes first.
    auto* loading = new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, &engine);
    components_.emplace_back(loading);
    if (!loading->isLoading()) return true;
    connect(loading, &QQmlComponent::statusChanged, this, [this](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading) resume();
    });
    return false;
}

}  // namespace mobileSDK_UI
