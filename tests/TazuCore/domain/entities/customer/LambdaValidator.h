#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "TazuCore/validators/Validator.h"

namespace tazu::core::testing {

// A validator whose check is a lambda; it counts its calls.
class LambdaValidator : public Validator {
public:
    explicit LambdaValidator(std::function<bool(std::string_view)> check) : check_(std::move(check)) {}

    bool isValid(std::string_view value) const override {
        ++calls;
        return check_(value);
    }

    mutable int calls = 0;

private:
    std::function<bool(std::string_view)> check_;
};

// Accepts exactly "ok".
inline std::shared_ptr<LambdaValidator> acceptingOnlyOk() {
    return std::make_shared<LambdaValidator>([](std::string_view value) { return value == "ok"; });
}

}  // namespace tazu::core::testing
