#include "mobileSDK_UI/components/PictureDecoding.h"

#include <array>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QtMath>

namespace mobileSDK_UI {

namespace {

std::optional<QImage> decodeAt(const QByteArray& encoded, qreal ratio) {
    QBuffer source;
    source.setData(encoded);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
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

// The host's logo is asked for at every read of the payment's summary: the last pictures are
// kept with their bytes and ratio, and a read with the same bytes and ratio decodes nothing.
struct DecodedLogo {
    QByteArray encoded;
    qreal ratio = 1.0;
    std::optional<QImage> picture;
};

}  // namespace

std::optional<QImage> decodePicture(const QByteArray& encoded) {
    static QMutex mutex;
    static std::array<DecodedLogo, 4> recent;
    static std::size_t next = 0;
    const qreal ratio = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                            ? qGuiApp->devicePixelRatio()
                            : 1.0;
    {
        const QMutexLocker lock(&mutex);
        for (const auto& known : recent) {
            if (known.ratio == ratio && known.encoded == encoded && !known.encoded.isNull()) return known.picture;
        }
    }
    auto picture = decodeAt(encoded, ratio);
    const QMutexLocker lock(&mutex);
    recent[next] = DecodedLogo{encoded, ratio, picture};
    next = (next + 1) % recent.size();
    return picture;
}

}  // namespace mobileSDK_UI
