#include "mobileSDK_UI/components/PixelImage.h"

#include <atomic>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QtMath>

namespace mobileSDK_UI {
namespace {

QString localPath(const QUrl& url) {
    if (url.scheme() == QStringLiteral("qrc")) return QStringLiteral(":") + url.path();
    return url.toLocalFile();
}

// The SDK shows the same few pictures in every flow and row: each is read once per source, size
// in device pixels and device pixel ratio, and shared by every item that draws it. There are a
// few dozen at most, so a list searched in order serves. Items may paint on a render thread,
// hence the lock.
class DecodedPictures {
public:
    static DecodedPictures& shared() {
        static DecodedPictures pictures;
        return pictures;
    }

    QSize naturalSize(const QUrl& source) {
        {
            const QMutexLocker lock(&mutex_);
            for (const auto& known : sizes_) {
                if (known.first == source) return known.second;
            }
        }
        QSize size = QImageReader(localPath(source)).size();
        // A reader that cannot tell the size without decoding: decode once to learn it.
        if (!size.isValid()) size = QImageReader(localPath(source)).read().size();
        if (!size.isValid()) size = QSize();
        const QMutexLocker lock(&mutex_);
        if (sizes_.size() >= kMostSizes) sizes_.erase(sizes_.begin());
        sizes_.emplace_back(source, size);
        return size;
    }

    QImage at(const QUrl& source, QSize pixels, qreal ratio) {
        {
            const QMutexLocker lock(&mutex_);
            for (const auto& known : pictures_) {
                if (known.pixels == pixels && known.ratio == ratio && known.source == source) return known.picture;
            }
        }
        QImage picture = PixelImage::readAt(source, pixels);
        reads_.fetch_add(1, std::memory_order_relaxed);
        if (!picture.isNull()) {
            picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
        }
        const QMutexLocker lock(&mutex_);
        pictures_.push_back({source, pixels, ratio, picture});
        bytes_ += picture.sizeInBytes();
        // The oldest go first once the pictures pass a few megabytes.
        while (bytes_ > kMostBytes && pictures_.size() > 1) {
            bytes_ -= pictures_.front().picture.sizeInBytes();
            pictures_.erase(pictures_.begin());
        }
        return picture;
    }

    quint64 reads() const { return reads_.load(std::memory_order_relaxed); }

    // Pictures read for a ratio that no longer applies are not kept.
    void dropPictures() {
        const QMutexLocker lock(&mutex_);
        pictures_.clear();
        bytes_ = 0;
    }

private:
    struct Picture {
        QUrl source;
        QSize pixels;
        qreal ratio = 1.0;
        QImage picture;
    };
    static constexpr std::size_t kMostSizes = 256;
    static constexpr qsizetype kMostBytes = 8 << 20;

    QMutex mutex_;
    std::atomic<quint64> reads_{0};
    std::vector<std::pair<QUrl, QSize>> sizes_;
    std::vector<Picture> pictures_;
    qsizetype bytes_ = 0;
};

}  // namespace

PixelImage::PixelImage(QQuickItem* parent) : QQuickPaintedItem(parent) {}

QImage PixelImage::readAt(const QUrl& source, QSize pixels) {
    if (source.isEmpty() || pixels.isEmpty()) return {};
    QImageReader reader(localPath(source));
    const QSize natural = reader.size();
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && natural != pixels) reader.setScaledSize(pixels);
    QImage picture = reader.read();
    if (picture.isNull() || picture.size() == pixels) return picture;
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PixelImage::prepare(const QUrl& source) {
    if (source.isEmpty()) return;
    const QSize natural = DecodedPictures::shared().naturalSize(source);
    if (natural.isEmpty()) return;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    (void)DecodedPictures::shared().at(source, QSize(qCeil(natural.width() * ratio), qCeil(natural.height() * ratio)),
                                       ratio);
}

quint64 PixelImage::readCount() { return DecodedPictures::shared().reads(); }

void PixelImage::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    naturalSize_ = source.isEmpty() ? QSize() : DecodedPictures::shared().naturalSize(source);
    setImplicitSize(naturalSize_.width(), naturalSize_.height());
    invalidate();
    Q_EMIT sourceChanged();
}

void PixelImage::invalidate() {
    drawn_ = QImage();
    update();
}

void PixelImage::itemChange(ItemChange change, const ItemChangeData& value) {
    // The window decides the device pixel ratio: a new window or a new screen redraws.
    if (change == ItemDevicePixelRatioHasChanged) DecodedPictures::shared().dropPictures();
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) invalidate();
    QQuickPaintedItem::itemChange(change, value);
}

void PixelImage::paint(QPainter* painter) {
    if (isNull() || width() <= 0 || height() <= 0) return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (drawn_.size() != pixels) {
        drawn_ = DecodedPictures::shared().at(source_, pixels, ratio);
        if (drawn_.isNull()) return;
        finish(drawn_);
        drawn_.setDevicePixelRatio(ratio);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), drawn_);
}

}  // namespace mobileSDK_UI
