#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TazuCore/base/Response.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core::mock {

// Reads an embedded sample answer into the record of its call. The samples always read, so a
// failure means the sample and the record drifted apart: it is reported as a value, never
// thrown, so a broken sample fails one call and not the flow's coroutine.
template <typename T>
Response<T> readAnswer(const Json& json, std::string_view text) {
    auto result = json.decodeFromString<T>(text);
    if (!result.ok()) {
        return ResponseError::general(std::make_shared<const IllegalStateException>(
            "Mock answer could not be read: " + result.error().message));
    }
    return Response<T>::success(std::move(result).value());
}

}  // namespace tazu::core::mock
