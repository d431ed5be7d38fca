#pragma once

#include <QtQml/qqmlregistration.h>

#include "Platform/qt/PageTextRuns.h"

namespace mobileSDK_UI {

// Platform's PageTextRuns, a QML type of this module: a web view holds one.
struct PageTextRunsElement {
    Q_GADGET
    QML_FOREIGN(platform::PageTextRuns)
    QML_NAMED_ELEMENT(PageTextRuns)
};

}  // namespace mobileSDK_UI
