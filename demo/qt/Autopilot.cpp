#include "Autopilot.h"

#include <iostream>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "DemoController.h"

namespace {

// What the autopilot types into each field it finds on a screen, by the field's object name.
struct Entry {
    const char* objectName;
    const char* text;
};
constexpr Entry kCardEntries[] = {
    {"cardNumberField", "4000000000000002"}, {"expiryField", "1230"}, {"cvvField", "123"},
    {"cardHolderField", "ALEX MORGAN"},
};

// Each screen is pictured once it has settled (its card slid in, its stages shown).
constexpr int kSettlePolls = 8;

}  // namespace

Autopilot::Autopilot(QQuickWindow& window, DemoController& controller, QDir pictures, QObject* parent)
    : QObject(parent), window_(window), controller_(controller), pictures_(std::move(pictures)) {
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
    connect(&controller_, &DemoController::flowEnded, this, [this] {
        QTimer::singleShot(500, this, [this] {
            save(QStringLiteral("result"));
            std::cout << "result: " << controller_.lastResult().toStdString() << std::endl;
            QCoreApplication::exit(0);
        });
    });
}

void Autopilot::start() {
    pictures_.mkpath(QStringLiteral("."));
    std::cout << "pictures go to " << pictures_.absolutePath().toStdString() << std::endl;
    QTimer::singleShot(300, this, [this] {
        save(QStringLiteral("checkout"));
        tap(QStringLiteral("pay"));
        poll_.start();
    });
    // A flow that stalls ends the demo with a failure instead of hanging.
    QTimer::singleShot(120'000, this, [] {
        std::cerr << "the flow did not end in time" << std::endl;
        QCoreApplication::exit(1);
    });
}

void Autopilot::poll() {
    auto* loader = find(QStringLiteral("screen"));
    const QString screen = loader ? loader->property("shownScreen").toString() : QString();
    if (screen != screen_) {
        screen_ = screen;
        quietPolls_ = 0;
        acted_ = false;
        if (!screen.isEmpty()) std::cout << "screen: " << screen.toStdString() << std::endl;
        return;
    }
    if (screen.isEmpty() || acted_ || ++quietPolls_ < kSettlePolls) return;
    acted_ = true;
    save(screen);
    act(screen);
}

void Autopilot::act(const QString& screen) {
    if (screen == QLatin1String("paymentMethods")) {
        tap(QStringLiteral("newCardRow"));
        for (const auto& entry : kCardEntries) type(QString::fromLatin1(entry.objectName), QString::fromLatin1(entry.text));
        save(screen + QStringLiteral("-filled"));
        tap(QStringLiteral("payButton"));
    } else if (screen == QLatin1String("successResult") || screen == QLatin1String("declineResult")) {
        tap(QStringLiteral("doneButton")) || tap(QStringLiteral("closeButton"));
    } else if (screen == QLatin1String("customerFields") || screen == QLatin1String("clarificationFields")) {
        tap(QStringLiteral("sendButton")) || tap(QStringLiteral("payButton"));
    }
    // The loading screens and pages move on by themselves.
}

void Autopilot::save(const QString& name) {
    const QString file = pictures_.filePath(QStringLiteral("%1-%2.png").arg(++pictureCount_, 2, 10, QLatin1Char('0')).arg(name));
    if (window_.grabWindow().save(file)) std::cout << "picture: " << file.toStdString() << std::endl;
}

QQuickItem* Autopilot::find(const QString& objectName) const {
    const auto found = window_.findChildren<QQuickItem*>(objectName);
    for (auto* item : found) {
        if (item->isVisible() && item->isEnabled()) return item;
    }
    return nullptr;
}

bool Autopilot::tap(const QString& objectName) {
    auto* item = find(objectName);
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool Autopilot::type(const QString& objectName, const QString& text) {
    if (!tap(objectName)) return false;
    for (const QChar character : text) QTest::keyClick(&window_, character.toLatin1());
    return true;
}
