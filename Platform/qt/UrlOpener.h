#pragma once

#include <functional>

#include <QUrl>

namespace platform {

// Opens links outside the SDK (policy pages, agreements). Only http and https addresses are
// opened; anything else is refused and logged without its query, which may carry tokens.
class UrlOpener {
public:
    // What actually opens an allowed address: Qt's desktop services by default. Tests install
    // a recorder.
    using Handler = std::function<bool(const QUrl&)>;

    // True when the address was allowed and the handler opened it.
    static bool open(const QUrl& url);
    static bool isAllowed(const QUrl& url);

    // Installs `handler` and returns the one it replaces; an empty handler restores the default.
    static Handler setHandler(Handler handler);
};

}  // namespace platform
