#pragma once

#include "TazuCore/network/features/ContentTypeMatcher.h"

namespace tazu::core {

// JSON answers: "application/json", and any "application/...+json" type, parameters ignored.
class JsonContentTypeMatcher final : public ContentTypeMatcher {
public:
    bool contains(std::string_view contentType) const override;
};

}  // namespace tazu::core
