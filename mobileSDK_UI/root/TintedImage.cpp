#include "mobileSDK_UI/root/TintedImage.h"

#include <QImageReader>
#include <QPainter>
#include <QtMath>

namespace mobileSDK_UI {
namespace {

QString localPath(const QUrl& url) {
    if (url.scheme() == QStringLiteral("qrc")) return QStringLiteral(":") + url.path();
    return url.toLocalFile();
}

}  // namespace

TintedImage::TintedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void TintedImage::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    image_ = source.isEmpty() ? QImage() : QImageReader(localPath(source)).read();
    if (!image_.isNull()) {
        setImplicitSize(image_.width(), image_.height());
    } else {
        setImplicitSize(0, 0);
    }
    Q_EMIT sourceChanged();
    update();
}

void TintedImage::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

void TintedImage::paint(QPainter* painter) {
    if (image_.isNull() || width() <= 0 || height() <= 0) return;
    const QSize size(qCeil(width()), qCeil(height()));
    QImage tinted(size, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    {
        QPainter tint(&tinted);
        tint.setRenderHint(QPainter::SmoothPixmapTransform);
        tint.drawImage(QRect(QPoint(0, 0), size), image_);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), color_);
    }
    painter->drawImage(QPoint(0, 0), tinted);
}

}  // namespace mobileSDK_UI
