#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// Loads one picture from a URL for a view, phase by phase: Empty (nothing yet, no URL, or data
// that is not a picture), Success (the picture) or Failure (the transfer failed). A new load
// does not clear what is shown: the last result stays until the new one arrives, and a result
// of an older load that arrives after a newer load was started is dropped.
class AsyncImageLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QImage image READ image NOTIFY phaseChanged)
    Q_PROPERTY(QString error READ error NOTIFY phaseChanged)

public:
    enum class Phase { Success, Failure, Empty };
    Q_ENUM(Phase)

    // The bytes of one transfer, or the failure's text.
    struct Fetched {
        std::optional<QByteArray> data;
        QString error;
    };
    using Done = std::function<void(Fetched)>;
    // Starts a transfer and calls `done` once, on the main thread.
    using Fetcher = std::function<void(const QUrl&, Done)>;

    explicit AsyncImageLoader(QObject* parent = nullptr);

    QUrl url() const { return url_; }
    void setUrl(const QUrl& url);
    qreal scale() const { return scale_; }
    void setScale(qreal scale);
    Phase phase() const { return phase_; }
    QImage image() const { return image_; }
    QString error() const { return error_; }

    // Starts a load of the current URL; the view calls it when it appears (again), and from then
    // on every change of the URL loads too. Without a URL it does nothing.
    Q_INVOKABLE void load();

    // Replaces how pictures are fetched (tests). The default fetches https addresses with Qt's
    // network access and refuses every other scheme as a failure.
    static void setFetcher(Fetcher fetcher);

signals:
    void urlChanged();
    void scaleChanged();
    void phaseChanged();

private:
    void finish(std::uint64_t generation, Fetched fetched);

    QUrl url_;
    qreal scale_ = 1;
    Phase phase_ = Phase::Empty;
    QImage image_;
    QString error_;
    std::uint64_t generation_ = 0;
    bool appeared_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mobileSDK_UI
