#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTimer>

class QQuickItem;
class QQuickWindow;
class DemoController;

// Plays the customer when the demo runs without a display: taps Pay, then on every screen of
// the flow prints its name, saves a picture of it and taps through it (types a test card, fills
// the fields asked for, confirms the result), and quits with the flow's result.
class Autopilot final : public QObject {
public:
    Autopilot(QQuickWindow& window, DemoController& controller, QDir pictures, QObject* parent = nullptr);

    void start();

private:
    void poll();
    void act(const QString& screen);
    void save(const QString& name);
    QQuickItem* find(const QString& objectName) const;
    bool tap(const QString& objectName);
    bool type(const QString& objectName, const QString& text);

    QQuickWindow& window_;
    DemoController& controller_;
    QDir pictures_;
    QTimer poll_;
    QString screen_;
    int pictureCount_ = 0;
    int quietPolls_ = 0;
    bool acted_ = false;
};
