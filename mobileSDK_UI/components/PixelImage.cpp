#include "mobileSDK_UI/components/PixelImage.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QtMath>

namespace mobileSDK_UI {
namespace {

QString localPath(const QUrl& url) {
    if (url.scheme() == QStringLiteral("qrc")) return QStringLiteral(":") + url.path();
    return url.toLocalFile();
}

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

void PixelImage::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    naturalSize_ = source.isEmpty() ? QSize() : QImageReader(localPath(source)).size();
    // A reader that cannot tell the size without decoding: decode once to learn it.
    if (!source.isEmpty() && !naturalSize_.isValid()) naturalSize_ = QImageReader(localPath(source)).read().size();
    if (!naturalSize_.isValid()) naturalSize_ = QSize();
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
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) invalidate();
    QQuickPaintedItem::itemChange(change, value);
}

void PixelImage::paint(QPainter* painter) {
    if (isNull() || width() <= 0 || height() <= 0) return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (drawn_.size() != pixels) {
        drawn_ = readAt(source_, pixels);
        if (drawn_.isNull()) return;
        drawn_ = drawn_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        finish(drawn_);
        drawn_.setDevicePixelRatio(ratio);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), drawn_);
}

}  // namespace mobileSDK_UI
