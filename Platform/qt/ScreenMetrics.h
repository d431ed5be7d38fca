#pragma once

class QScreen;

namespace platform {

// Registers the size of `screen` (the host window's screen, else the primary one) in points as
// the main screen size that the request headers report.
void registerScreenSize(const QScreen* screen = nullptr);

}  // namespace platform
