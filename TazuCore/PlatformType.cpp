/*
 * Maps each platform to its fixed upper-case text; a value outside the enumerators gives "IOS".
 */
#include "TazuCore/PlatformType.h"

namespace tazu::core {

std::string_view name(PlatformType type) {
    switch (type) {
        case PlatformType::Android: return "ANDROID";
        case PlatformType::Ios: return "IOS";
        case PlatformType::Java: return "JAVA";
    }
    return "IOS";
}

}  // namespace tazu::core
