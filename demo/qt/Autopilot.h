#pragma once

#include <QDir>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include "demo/qt/DemoOptions.h"

class QQuickItem;
class QQuickWindow;
class DemoController;

// Plays the customer when the demo runs without a display: taps Pay, then on every screen and
// alert of the flow prints its name, saves a picture of it once its animations have ended, and
// answers it as the options say (a new or a saved card, the fields asked for, a 3-D Secure
// challenge page, the alert's last button, the result's button). It quits with 0 when the flow
// ended with the result the options asked for, 1 when not or when the flow stalled.
class Autopilot final : public QObject {
    Q_OBJECT
public:
    Autopilot(QQuickWindow& window, DemoController& controller, zelvo::demo::DemoOptions options, QDir pictures,
              QObject* parent = nullptr);

    void start();

    // The answer of the web page shown in the `stage`th stage: whether the issuer's form is in it.
    Q_INVOKABLE void pageAnswered(int stage, bool formThere);

private:
    void poll();
    // "alert", a screen's name, or empty while no flow is shown.
    QString stage() const;
    // True once nothing on the window has moved for a few polls: no finite animation, behaviour
    // or transition runs, no image or page is loading.
    bool settled();
    // Answers the stage; true when it is done with it, false when it wants to act again once the
    // window has settled.
    bool act(const QString& stage);
    bool payOnTheMethodsScreen();
    bool answerThePage();
    // Asks the page, in a world the page's scripts do not reach, whether its form is there; the
    // answer comes to pageAnswered.
    void askWhetherTheFormIsThere(QObject& page);
    void save(const QString& name);
    void finish();
    // Ends the demo with 1 at once, saying why, when the flow cannot go on without a person.
    void giveUp(const char* why);

    QQuickItem* screenItem() const;
    // The first visible item of that name below `below` (the whole window by default); only an
    // enabled one unless `enabledOnly` is false.
    QQuickItem* find(const QString& objectName, QQuickItem* below = nullptr, bool enabledOnly = true) const;
    // Types the sample customer's answer into every field shown below `below`.
    void fill(QQuickItem* below);
    void tap(QQuickItem* item);
    // Types `text` key by key into the text field inside `field`.
    void type(QQuickItem* field, const QString& text);

    QQuickWindow& window_;
    DemoController& controller_;
    zelvo::demo::DemoOptions options_;
    QDir pictures_;
    QTimer poll_;
    // Runs out when the flow has stood on one stage too long.
    QTimer stall_;
    QString stage_;
    int step_ = 0;
    bool done_ = false;
    // The card form of the methods screen has been typed into.
    bool filled_ = false;
    int quietPolls_ = 0;
    int pictureCount_ = 0;
    bool finishing_ = false;
    // The last frame of a web page, to see it stand still.
    QImage lastPage_;
    // The stages seen so far, so that a page's late answer is not taken for a later stage's.
    int stagesSeen_ = 0;
    // The web page shown has said that the issuer's form is in its document.
    bool formThere_ = false;
};
