#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QQmlComponent>

class QQmlEngine;
class QThread;

namespace mobileSDK_UI {

// Does ahead of the first flow what every flow needs and no payment decides: the screens' files,
// the font database and the fonts the theme uses, the picture reader and the fixed icons, and the
// QML types of the root view and the screens, compiled on Qt's type-loading thread. It runs while
// the host's event loop is idle, one small step per turn (the font database is filled on a thread
// of its own), so the host's window never waits for it longer than a frame. What it compiled stays
// in the engine for as long as this object lives; it stops where it is when destroyed.
class ViewWarmUp final : public QObject {
    Q_OBJECT

public:
    // `engine` is asked for once the QML types are due; null skips them.
    explicit ViewWarmUp(std::function<QQmlEngine*()> engine, QObject* parent = nullptr);
    ~ViewWarmUp() override;

    bool isFinished() const { return next_ >= steps_.size() && !waiting_; }
    // The steps begun so far, of `stepCount()`.
    std::size_t stepsBegun() const { return next_; }
    std::size_t stepCount() const { return steps_.size(); }

Q_SIGNALS:
    void finished();

private:
    // A step returns true when it is done; false when it waits for an answer that calls `resume`.
    using Step = std::function<bool()>;

    void runNextStep();
    void resume();
    bool fillFontDatabase();
    bool compile(QQmlEngine& engine, const QUrl& url);

    std::function<QQmlEngine*()> askEngine_;
    QPointer<QQmlEngine> engine_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    QThread* fonts_ = nullptr;
    // Held so that the engine's type loader keeps the compiled types; owned by the engine.
    std::vector<QPointer<QQmlComponent>> components_;
};

}  // namespace mobileSDK_UI
