#pragma once

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/components/PixelImage.h"

namespace mobileSDK_UI {

// An image drawn as a template: every pixel takes `color`, keeping the image's alpha. Drawn at
// the window's device pixel ratio; nothing is drawn when the source cannot be read.
class TintedImage : public PixelImage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TintedImage(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void colorChanged();

protected:
    void finish(QImage& picture) const override;

private:
    QColor color_;
};

}  // namespace mobileSDK_UI
