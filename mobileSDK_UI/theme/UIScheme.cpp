/*
 * Keeps the theme state in function-local statics, so each part is built on first call and does
 * not depend on initialisation order between source files.
 */
#include "mobileSDK_UI/theme/UIScheme.h"

#include "mobileSDK_UI/theme/DefaultLight.h"

namespace mobileSDK_UI {
namespace {

// Returns a reference to the slot itself so that the setter can assign to it.
std::shared_ptr<const ColorScheme>& installedScheme() {
    static std::shared_ptr<const ColorScheme> scheme = std::make_shared<DefaultLight>();
    return scheme;
}

}  // namespace

// Hands out a shared owner, so a scheme in use survives its replacement.
std::shared_ptr<const ColorScheme> UIScheme::colorScheme() { return installedScheme(); }

void UIScheme::setColorScheme(std::shared_ptr<const ColorScheme> scheme) {
    installedScheme() = scheme ? std::move(scheme) : std::make_shared<DefaultLight>();
    // Must follow the assignment, because handlers read the scheme back at once.
    Q_EMIT changes().colorSchemeChanged();
}

const DefaultDimensionScheme& UIScheme::dimensionScheme() {
    static const DefaultDimensionScheme dimensions;
    return dimensions;
}

const DefaultFontLibrary& UIScheme::fontLibrary() {
    static const DefaultFontLibrary fonts = DefaultFontLibrary::make();
    return fonts;
}

UISchemeChanges& UIScheme::changes() {
    // Never destroyed: views of any engine may hold connections until the process ends.
    static auto* const changes = new UISchemeChanges();
    return *changes;
}

}  // namespace mobileSDK_UI
