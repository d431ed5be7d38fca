#pragma once

#include <memory>

#include "TazuCore/manager/resource/SecureLogoResourceManager.h"

namespace tazu::core {

class SessionRepository;

// Reads the session store on every call, so a new "/init" answer shows without a new manager.
class SecureLogoResourceManagerImpl final : public SecureLogoResourceManager {
public:
    // `sessionRepository` must not be null.
    explicit SecureLogoResourceManagerImpl(std::shared_ptr<const SessionRepository> sessionRepository);

    std::vector<std::string> allKeys() const override;
    std::optional<std::string> getLogoUrl(const std::string& key) const override;

private:
    std::shared_ptr<const SessionRepository> sessionRepository_;
};

}  // namespace tazu::core
