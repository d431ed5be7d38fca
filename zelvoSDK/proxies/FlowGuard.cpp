/*
 * Keeps a session alive while a core callback runs and lets the main loop, not the callback, drop
 * the reference that kept it.
 */
#include "zelvoSDK/proxies/FlowGuard.h"

#include <boost/asio/post.hpp>

#include "TazuCore/TAZUCoreSession.h"

namespace zelvoSDK {

void FlowGuard::during(const std::function<void()>& call) const {
    auto keep = session_.lock();
    call();
    if (keep) boost::asio::post(main_, [keep = std::move(keep)] {});
}

void FlowGuard::post(std::function<void()> work) const {
    // The session is locked at the time of posting, so it cannot go away while the work waits in
    // the queue; `work` runs even when the session was already gone.
    boost::asio::post(main_, [keep = session_.lock(), work = std::move(work)] { work(); });
}

}  // namespace zelvoSDK
