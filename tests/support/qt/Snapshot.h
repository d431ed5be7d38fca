#pragma once

#include <functional>

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace zelvo::test {

// Where PNGs of views are written: $ZELVO_SNAPSHOT_DIR, else "snapshots" in the working folder.
QString snapshotDirectory();

// Renders a QML component offscreen (in Qt 6.4 a Qt Quick Test's grabImage() gives blank pictures
// on the offscreen platform, so pictures of views are made here) at `size`, once in the light and once in the dark scheme,
// and saves "<name>-light.png" and "<name>-dark.png" in the snapshot folder. `applyScheme` is
// called with false, then true, before each rendering (it installs the theme). `properties`
// are set on the created object. Animations run on a virtual clock, to their end (or, for endless
// ones, to a fixed phase) before each picture. Returns false, with the reason on stderr, when the component
// fails to load or a picture cannot be written.
bool renderLightAndDark(QQmlEngine& engine, const QUrl& component, const QVariantMap& properties, QSize size,
                        const QString& name, const std::function<void(bool dark)>& applyScheme);
// The same, with `prepare` run on the shown item before each picture (to open a popup, say).
bool renderLightAndDark(QQmlEngine& engine, const QUrl& component, const QVariantMap& properties, QSize size,
                        const QString& name, const std::function<void(bool dark)>& applyScheme,
                        const std::function<void(QQuickItem& shown)>& prepare);

}  // namespace zelvo::test
