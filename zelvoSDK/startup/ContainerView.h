#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QPointer>
#include <QQuickItem>

class QPropertyAnimation;

namespace zelvoSDK {

// Shows a flow's root view over the whole of the presenter's window, on a clear background,
// above everything the host has there. It fades in when shown (a cross-dissolve) and fades out
// when dismissed; the root view inside decides how its own sheet looks.
class ContainerView final : public QQuickItem {
public:
    // Takes the root view; follows the size of `window`'s content.
    ContainerView(QQuickWindow& window, std::unique_ptr<QQuickItem> rootView,
                  std::chrono::milliseconds transition);
    ~ContainerView() override;

    // Fades out, then calls `done` from the event loop and deletes itself later. A second call
    // is ignored.
    void dismiss(std::function<void()> done);

    QQuickItem* rootView() const { return rootView_; }

private:
    void followWindowSize();

    QPointer<QQuickItem> rootView_;
    std::chrono::milliseconds transition_;
    QPointer<QPropertyAnimation> fade_;
    bool dismissing_ = false;
};

}  // namespace zelvoSDK
