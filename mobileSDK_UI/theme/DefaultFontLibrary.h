#pragma once

#include <QFont>

namespace mobileSDK_UI {

// The named fonts of the UI.
struct DefaultFontLibrary {
    // Screen headers: the system font, 22 points, bold.
    QFont screenHeader;

    // Needs the GUI application: the system font comes from the platform.
    static DefaultFontLibrary make();
};

}  // namespace mobileSDK_UI
