/*
 * Keeps a picture, takes the item's implicit size from it and paints it over the whole item,
 * repainting after each change.
 */
#include "mobileSDK_UI/components/AsyncImageView.h"

#include <QPainter>

namespace mobileSDK_UI {

AsyncImageView::AsyncImageView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void AsyncImageView::setImage(const QImage& image) {
    image_ = image;
    if (!image_.isNull()) {
        // An image 200 pixels wide at ratio 2 asks for 100 units; a null image leaves the former
        // size.
        setImplicitSize(image_.width() / image_.devicePixelRatio(), image_.height() / image_.devicePixelRatio());
    }
    emit imageChanged();
    update();
}

void AsyncImageView::paint(QPainter* painter) {
    if (image_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), image_);
}

}  // namespace mobileSDK_UI
