#pragma once

#include <string_view>

namespace tazu::core {

// Decides whether an answer's content type is one a reader takes up.
class ContentTypeMatcher {
public:
    virtual ~ContentTypeMatcher() = default;
    virtual bool contains(std::string_view contentType) const = 0;
};

// "type/subtype" of a content type, without parameters and blanks, in lower case.
std::string contentTypeWithoutParameters(std::string_view contentType);

// True when `contentType` is `pattern` ("application/json"), parameters ignored.
bool contentTypeMatches(std::string_view contentType, std::string_view pattern);

}  // namespace tazu::core
