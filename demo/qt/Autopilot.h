#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTimer>

class QQuickItem;
class QQuickWindow;
class DemoController;

// Plays the customer when the demo runs without a display: taps Pay, then on every screen of
// the flow prints its name, saves a picture of it and taps through it (types a saved card's CVV, fills
// the fields asked for, confirms the result), and quits with the flow's result.
class Autopilot final : public QObject {
public:
    Autopilot(QQuickWindow& window, DemoController& controller, QDir pictures, QObject* parent = nullptr);

    void start();

private:
    void poll();
    void act(const QString& screen);
    void save(const QString& name);
    // The first visible, enabled item of that name below `below` (the whole window by default).
    QQuickItem* find(const QString& objectName, QQuickItem* below = nullptr) const;
    // Types the sample customer's answer into every field shown below `below`.
    void fill(QQuickItem* below);
    void tap(QQuickItem* item);
    // Types `text` key by key into the text field inside `field`.
    void type(QQuickItem* field, const QString& text);

    QQuickWindow& window_;
    DemoController& controller_;
    QDir pictures_;
    QTimer poll_;
    QString screen_;
    int pictureCount_ = 0;
    int quietPolls_ = 0;
    bool acted_ = false;
};
