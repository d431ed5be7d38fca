/*
 * Answers logo queries from the session store and keeps no copy of its own. A session without
 * logos gives an empty key list and no address, the same result as an unknown key.
 */
#include "TazuCore/manager/resource/SecureLogoResourceManagerImpl.h"

#include <cassert>
#include <utility>

#include "TazuCore/data/repository/session/SessionRepository.h"

namespace tazu::core {

SecureLogoResourceManagerImpl::SecureLogoResourceManagerImpl(
    std::shared_ptr<const SessionRepository> sessionRepository)
    : sessionRepository_(std::move(sessionRepository)) {
    assert(sessionRepository_ && "the manager reads the session store");
}

std::vector<std::string> SecureLogoResourceManagerImpl::allKeys() const {
    std::vector<std::string> keys;
    if (const auto logos = sessionRepository_->getSecureLogos()) {
        keys.reserve(logos->size());
        for (const auto& [key, url] : *logos) keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> SecureLogoResourceManagerImpl::getLogoUrl(const std::string& key) const {
    const auto logos = sessionRepository_->getSecureLogos();
    if (!logos) return std::nullopt;
    // The lookup gives a pointer, null for an unknown key; the address is copied out while logos
    // is still in scope.
    if (const auto* url = logos->get(key)) return *url;
    return std::nullopt;
}

}  // namespace tazu::core
