#pragma once

#include <QObject>
#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "mobileSDK_UI/services/ServiceKey.h"

namespace mobileSDK_UI {

// A registry of services keyed by the type a caller names. Main thread only; no lock.
class ServiceLocator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Stores the instance under the key of T, replacing whatever was there. Register under the
    // interface callers will ask for: add<PayInteractor>(adapter), not under the adapter's type.
    template <typename T>
    void add(std::shared_ptr<T> instance) {
        addInstance(serviceKey<T>(), std::any(std::move(instance)));
    }

    // The service registered under the key of T; null when there is none or it is of another
    // type.
    template <typename T>
    std::shared_ptr<T> resolve() {
        const std::any found = resolveRecord(serviceKey<T>(), &holds<T>);
        if (const auto* service = std::any_cast<std::shared_ptr<T>>(&found)) return *service;
        return nullptr;
    }

Q_SIGNALS:
    // Sent before the registry changes.
    void objectWillChange();

protected:
    using IsRequestedType = bool (*)(const std::any&);

    virtual void addInstance(const std::string& key, std::any instance) = 0;
    // The value under the key, or an empty any; `isRequestedType` tells whether a made value
    // has the requested type.
    virtual std::any resolveRecord(const std::string& key, IsRequestedType isRequestedType) = 0;

private:
    template <typename T>
    static bool holds(const std::any& value) {
        return value.type() == typeid(std::shared_ptr<T>);
    }
};

}  // namespace mobileSDK_UI
