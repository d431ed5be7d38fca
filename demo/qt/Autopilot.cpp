#include "Autopilot.h"

#include <iostream>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "DemoController.h"
#include "demo/SampleCustomer.h"

namespace {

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
    // Tall enough that every form shows whole, so nothing needs scrolling to be tapped.
    window_.resize(390, 1400);
    pictures_.mkpath(QStringLiteral("."));
    std::cout << "pictures go to " << pictures_.absolutePath().toStdString() << std::endl;
    QTimer::singleShot(300, this, [this] {
        save(QStringLiteral("checkout"));
        tap(find(QStringLiteral("pay")));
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
        // The first saved card's row is open: its CVV is all it asks. (The mock provider lists
        // no accepted card brand, so its new-card form takes none.)
        auto* row = find(QStringLiteral("row_100501"));
        if (!row) return;
        type(find(QStringLiteral("cvv"), row), QStringLiteral("123"));
        save(QStringLiteral("paymentMethods-filled"));
        tap(find(QStringLiteral("payButton"), row));
    } else if (screen == QLatin1String("customerFields") || screen == QLatin1String("clarificationFields")) {
        if (auto* inputs = find(QStringLiteral("inputs"))) {
            fill(inputs);
        }
        save(screen + QStringLiteral("-filled"));
        tap(find(QStringLiteral("payButton")));
    } else if (screen == QLatin1String("successResult")) {
        tap(find(QStringLiteral("doneButton")));
    } else if (screen == QLatin1String("declineResult")) {
        tap(find(QStringLiteral("mainButton")));
    }
    // The loading screens and the pages move on by themselves.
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

QQuickItem* Autopilot::find(const QString& objectName, QQuickItem* below) const {
    // Rows and popups live in the visual tree, not always among an item's QObject children.
    for (auto* child : (below ? below : window_.contentItem())->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == objectName && child->isEnabled()) return child;
        if (auto* found = find(objectName, child)) return found;
    }
    return nullptr;
}

void Autopilot::tap(QQuickItem* item) {
    if (!item) return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void Autopilot::type(QQuickItem* field, const QString& text) {
    auto* input = field ? find(QStringLiteral("textInput"), field) : nullptr;
    if (!input) return;
    input->forceActiveFocus();
    for (const QChar character : text) QTest::keyClick(&window_, character.toLatin1());
}
