#pragma once

#include <memory>
#include <utility>

#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace mobileSDK_UI {

// A member that receives a service of type T from the module-wide locator once, when its
// holder is made. Later registrations do not reach it; it keeps what it got.
template <typename T>
class Injected {
public:
    Injected() : dependency_(serviceLocator().template resolve<T>()) {}

    const std::shared_ptr<T>& wrappedValue() const { return dependency_; }
    // Replaces this holder's service only; the locator is not touched.
    void setWrappedValue(std::shared_ptr<T> value) { dependency_ = std::move(value); }

private:
    std::shared_ptr<T> dependency_;
};

}  // namespace mobileSDK_UI
