/*
 * Fills a picture with one colour through its own alpha; a new colour invalidates the item.
 */
#include "mobileSDK_UI/root/TintedImage.h"

#include <QPainter>

namespace mobileSDK_UI {

TintedImage::TintedImage(QQuickItem* parent) : PixelImage(parent) {}

void TintedImage::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    invalidate();
}

void TintedImage::finish(QImage& picture) const {
    QPainter tint(&picture);
    // SourceIn scales the fill by the existing alpha, so clear pixels stay clear.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(picture.rect(), color_);
}

}  // namespace mobileSDK_UI
