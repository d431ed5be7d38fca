/*
 * Looks up session texts of two kinds that share one set of keys: plain strings and messages with
 * links. Both getters fetch the value through valueOf and then test which kind it holds, so a key
 * of the other kind reads as absent instead of failing.
 */
#include "TazuCore/manager/resource/StringResourceManagerImpl.h"

#include <cassert>
#include <utility>
#include <variant>

#include "TazuCore/data/repository/session/SessionRepository.h"

namespace tazu::core {
namespace {

// Returns a copy of the stored value, so the getters can move out of it without changing the
// session's translations. Missing translations and an unknown key both give nullopt.
std::optional<SessionRepository::TranslationValue> valueOf(const SessionRepository& sessionRepository,
                                                          const std::string& key) {
    const auto translations = sessionRepository.getTranslations();
    if (!translations) return std::nullopt;
    const auto it = translations->find(key);
    if (it == translations->end()) return std::nullopt;
    return it->second;
}

}  // namespace

StringResourceManagerImpl::StringResourceManagerImpl(std::shared_ptr<const SessionRepository> sessionRepository)
    : sessionRepository_(std::move(sessionRepository)) {
    assert(sessionRepository_ && "the manager reads the session store");
}

std::shared_ptr<const LinkMessage> StringResourceManagerImpl::getLinkMessageByKey(const std::string& key) const {
    auto value = valueOf(*sessionRepository_, key);
    if (auto* message = value ? std::get_if<std::shared_ptr<const LinkMessage>>(&*value) : nullptr) {
        return std::move(*message);
    }
    return nullptr;
}

std::optional<std::string> StringResourceManagerImpl::getStringByKey(const std::string& key) const {
    auto value = valueOf(*sessionRepository_, key);
    if (auto* text = value ? std::get_if<std::string>(&*value) : nullptr) return std::move(*text);
    return std::nullopt;
}

}  // namespace tazu::core
