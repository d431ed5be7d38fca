/*
 * Declares the platforms and their text; a new enumerator must also join kAllPlatformType and the
 * switch in name().
 */
#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

enum class PlatformType { Android, Ios, Java };

inline constexpr std::array<PlatformType, 3> kAllPlatformType{PlatformType::Android, PlatformType::Ios,
                                                              PlatformType::Java};

// "ANDROID", "IOS", "JAVA".
std::string_view name(PlatformType type);

}  // namespace tazu::core
