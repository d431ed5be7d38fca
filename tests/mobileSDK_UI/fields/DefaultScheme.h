#pragma once

#include <memory>

#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI::test {

// Installs the default light or dark scheme before a picture is rendered.
inline void installDefaultScheme(bool dark) {
    if (dark) {
        UIScheme::setColorScheme(std::make_shared<DefaultDark>());
    } else {
        UIScheme::setColorScheme(std::make_shared<DefaultLight>());
    }
}

}  // namespace mobileSDK_UI::test
