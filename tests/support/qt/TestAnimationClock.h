#pragma once

#include <algorithm>

#include <QAnimationDriver>
#include <QCoreApplication>

namespace zelvo::test {

// Qt's animations on a clock the test moves: no test waits for an animation in real time.
class TestAnimationClock final : public QAnimationDriver {
public:
    TestAnimationClock() { install(); }
    ~TestAnimationClock() override { uninstall(); }
    TestAnimationClock(const TestAnimationClock&) = delete;
    TestAnimationClock& operator=(const TestAnimationClock&) = delete;

    // Qt stops the driver while no animation runs and counts from each start anew: time spent
    // idle must not reach the next animation.
    qint64 elapsed() const override { return elapsed_ - startedAt_; }
    void start() override {
        startedAt_ = elapsed_;
        QAnimationDriver::start();
    }
    // In frames, as a screen would: animations started since the last frame register on the
    // event loop first.
    void advanceBy(qint64 ms) {
        QCoreApplication::processEvents();
        for (qint64 step = 0; step < ms; step += kFrame) {
            elapsed_ += std::min(kFrame, ms - step);
            advance();
            QCoreApplication::processEvents();
        }
    }

private:
    static constexpr qint64 kFrame = 5;
    qint64 elapsed_ = 0;
    qint64 startedAt_ = 0;
};

}  // namespace zelvo::test
