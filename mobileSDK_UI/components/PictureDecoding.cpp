#include "mobileSDK_UI/components/PictureDecoding.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QtMath>

namespace mobileSDK_UI {

std::optional<QImage> decodePicture(const QByteArray& encoded) {
    QBuffer source;
    source.setData(encoded);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    const qreal ratio = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                            ? qGuiApp->devicePixelRatio()
                            : 1.0;
    const QSize natural = reader.size();
    const bool scalable = reader.supportsOption(QImageIOHandler::ScaledSize) && reader.format().startsWith("svg");
    if (scalable && ratio > 1.0 && natural.isValid()) {
        reader.setScaledSize(QSize(qCeil(natural.width() * ratio), qCeil(natural.height() * ratio)));
    }
    QImage picture = reader.read();
    if (picture.isNull()) return std::nullopt;
    if (scalable && ratio > 1.0 && natural.isValid()) picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace mobileSDK_UI
