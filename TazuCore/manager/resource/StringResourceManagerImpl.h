#pragma once

#include <memory>

#include "TazuCore/manager/resource/StringResourceManager.h"

namespace tazu::core {

class SessionRepository;

// Reads the session store on every call, so a new "/init" answer shows without a new manager.
class StringResourceManagerImpl final : public StringResourceManager {
public:
    // `sessionRepository` must not be null.
    explicit StringResourceManagerImpl(std::shared_ptr<const SessionRepository> sessionRepository);

    std::shared_ptr<const LinkMessage> getLinkMessageByKey(const std::string& key) const override;
    std::optional<std::string> getStringByKey(const std::string& key) const override;

private:
    std::shared_ptr<const SessionRepository> sessionRepository_;
};

}  // namespace tazu::core
