/*
 * Tells link messages from plain texts by a quick look at the first character, and leaves the
 * final word to the JSON decoder.
 */
#include "TazuCore/mappers/init/InitResponseTranslationsMapper.h"

#include <utility>

#include "TazuCore/data/source/network/entities/init/translation/ApiLinkMessage.h"
#include "TazuCore/utils/OptionalList.h"

namespace tazu::core {

InitResponseTranslationsMapper::InitResponseTranslationsMapper(std::shared_ptr<const Json> json)
    : json_(std::move(json)) {}

TranslationValue InitResponseTranslationsMapper::transform(const std::string& value) const {
    // The empty test must come first, since `front()` on an empty string is undefined. Leading
    // blanks are not skipped, so a JSON text that starts with a space stays plain text.
    if (value.empty() || value.front() != '{') return value;
    auto read = json_->decodeFromString<ApiLinkMessage>(value);
    if (!read) return value;
    auto links = mapOptionalList<LinkMessage::Links>(read->links, [](const ApiLinkMessageLink& link) {
        return std::make_shared<const Link>(link.url, link.messageLink);
    });
    return std::make_shared<const LinkMessage>(std::move(read->message), std::move(links));
}

}  // namespace tazu::core
