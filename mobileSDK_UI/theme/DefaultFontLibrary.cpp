/*
 * Builds the header font from the platform's general font, overriding only its size and weight.
 */
#include "mobileSDK_UI/theme/DefaultFontLibrary.h"

#include <QFontDatabase>

namespace mobileSDK_UI {

DefaultFontLibrary DefaultFontLibrary::make() {
    QFont header = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    header.setPixelSize(22);
    header.setWeight(QFont::Bold);
    return DefaultFontLibrary{header};
}

}  // namespace mobileSDK_UI
