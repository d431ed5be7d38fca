#pragma once

#include <QUrl>

namespace mobileSDK_UI {

// Whether `url` lies at or under `base`: the same scheme, host and port, and a path that is
// base's path or continues it after a "/" ("/pay" holds "/pay" and "/pay/step", not "/payment").
// Query and fragment play no part. An address without a host lies under nothing.
bool isAtOrUnder(const QUrl& url, const QUrl& base);

}  // namespace mobileSDK_UI
