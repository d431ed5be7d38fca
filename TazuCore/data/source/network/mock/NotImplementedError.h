#pragma once

#include <string>

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// A mock answer that does not exist: the scripted status has no sample answer. It has no code
// of its own, so it is reported as an unknown error.
class NotImplementedError final : public Throwable {
public:
    explicit NotImplementedError(std::string message);
    std::string_view simpleName() const override { return "NotImplementedError"; }
    std::string qualifiedName() const override;
};

}  // namespace tazu::core
