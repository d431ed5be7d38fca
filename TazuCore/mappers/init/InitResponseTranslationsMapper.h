#pragma once

#include <memory>
#include <string>

#include "TazuCore/domain/entities/init/translation/TranslationValue.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

// Turns one server text of the "/init" answer into a plain text or, when it holds a link
// message as JSON text, into a LinkMessage.
class InitResponseTranslationsMapper {
public:
    explicit InitResponseTranslationsMapper(std::shared_ptr<const Json> json);

    // A value whose very first character is "{" is read as a link message; one that does not
    // read as such stays the text it is. Never fails.
    TranslationValue transform(const std::string& value) const;

private:
    std::shared_ptr<const Json> json_;
};

}  // namespace tazu::core
