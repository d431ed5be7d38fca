#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// A picture of the SDK's resources drawn at the window's device pixel ratio: a vector picture is
// rendered at the item's size in device pixels, so it stays crisp on a HiDPI screen where a
// picture read at its own size would be scaled up. Its implicit size is the picture's own size.
// Nothing is drawn when the source cannot be read.
class PixelImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool isNull READ isNull NOTIFY sourceChanged)

public:
    explicit PixelImage(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    bool isNull() const { return naturalSize_.isEmpty(); }

    void paint(QPainter* painter) override;

    // The picture at `pixels`, read from the source at that size when it can be (vectors), else
    // scaled smoothly from its own size. Null when the source cannot be read.
    static QImage readAt(const QUrl& source, QSize pixels);

    // Reads the picture at its own size on the densest screen into the pictures every item shares,
    // as an item of its implicit size will draw it.
    static void prepare(const QUrl& source);
    // How many times a picture was read from its source by any item: once per source, size and
    // device pixel ratio while it stays among the shared pictures.
    static quint64 readCount();

Q_SIGNALS:
    void sourceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // Drawn once per size and look; a subclass changes the look and calls this when it does.
    void invalidate();
    // The last step before drawing: a subclass may recolour the picture read at device size.
    virtual void finish(QImage& /*picture*/) const {}

private:
    QUrl source_;
    QSize naturalSize_;
    QImage drawn_;
};

}  // namespace mobileSDK_UI
