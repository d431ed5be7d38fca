/*
 * Serves translations from two maps that a test fills directly. Lookups go by exact key, and a
 * text with links is built from the two small fakes for a link and its message. Each lookup raises
 * a shared counter, whether or not the key is found.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/StringResourceManager.h"

namespace mobileSDK_UI::test {

class FakeLink final : public Link {
public:
    FakeLink(std::string url, std::string part) : url_(std::move(url)), part_(std::move(part)) {}
    std::optional<std::string> url() const override { return url_; }
    std::optional<std::string> messageLink() const override { return part_; }

private:
    std::string url_;
    std::string part_;
};

class FakeTranslationWithLink final : public TranslationWithLink {
public:
    explicit FakeTranslationWithLink(std::optional<std::string> message,
                                     std::vector<std::shared_ptr<const Link>> links = {})
        : message_(std::move(message)), links_(std::move(links)) {}
    std::optional<std::string> name() const override { return std::nullopt; }
    std::optional<std::string> message() const override { return message_; }
    // Without links the answer is an empty list, not a missing one.
    std::optional<std::vector<std::shared_ptr<const Link>>> messageLinks() const override { return links_; }

private:
    std::optional<std::string> message_;
    std::vector<std::shared_ptr<const Link>> links_;
};

// The provider's translations of a test: plain texts and texts with links by key. Counts the
// questions it is asked, to show that nothing is cached.
class FakeStringResourceManager final : public StringResourceManager {
public:
    std::map<std::string, std::string> plain;
    std::map<std::string, std::shared_ptr<const TranslationWithLink>> withLinks;
    // Mutable because the lookups are const yet have to count themselves.
    mutable int questions = 0;

    // Looks only in withLinks; a key held only in plain gives null here.
    std::shared_ptr<const TranslationWithLink> getLinkMessageByKey(const std::string& key) const override {
        ++questions;
        const auto found = withLinks.find(key);
        return found == withLinks.end() ? nullptr : found->second;
    }
    // A stored empty text comes back as an empty string, so it stays distinct from a key that is
    // absent.
    std::optional<std::string> getStringByKey(const std::string& key) const override {
        ++questions;
        const auto found = plain.find(key);
        if (found == plain.end()) return std::nullopt;
        return found->second;
    }
};

}  // namespace mobileSDK_UI::test
