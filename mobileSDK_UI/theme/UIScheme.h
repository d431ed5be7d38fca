#pragma once

#include <QObject>
#include <memory>

#include "mobileSDK_UI/theme/ColorScheme.h"
#include "mobileSDK_UI/theme/DefaultDimensionScheme.h"
#include "mobileSDK_UI/theme/DefaultFontLibrary.h"

namespace mobileSDK_UI {

// Tells views that the colour scheme was replaced, so they draw again with the new one.
class UISchemeChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void colorSchemeChanged();
};

// The holder of the theme. Each member is made on first use; the colour scheme starts as the
// light scheme without a brand colour and is replaced by the root assembly at the start of
// every flow. Main thread only.
class UIScheme {
public:
    UIScheme() = delete;

    static std::shared_ptr<const ColorScheme> colorScheme();
    // A null scheme installs the light scheme without a brand colour.
    static void setColorScheme(std::shared_ptr<const ColorScheme> scheme);
    static const DefaultDimensionScheme& dimensionScheme();
    static const DefaultFontLibrary& fontLibrary();

    static UISchemeChanges& changes();
};

}  // namespace mobileSDK_UI
