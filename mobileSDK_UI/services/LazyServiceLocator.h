#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "mobileSDK_UI/services/ServiceLocator.h"

namespace mobileSDK_UI {

// The service locator: each key holds a ready value or a recipe that makes the value the first
// time it is resolved. Records are never removed.
class LazyServiceLocator final : public ServiceLocator {
    Q_OBJECT

public:
    struct Instance {
        std::any value;
    };
    struct Recipe {
        std::function<std::any()> factory;
    };
    using RegistryRecord = std::variant<Instance, Recipe>;
    using Registry = std::unordered_map<std::string, RegistryRecord>;

    using ServiceLocator::ServiceLocator;

    // Made empty on first access. Nothing in the SDK writes a Recipe; a host or a test may.
    Registry& registry();

protected:
    void addInstance(const std::string& key, std::any instance) override;
    std::any resolveRecord(const std::string& key, IsRequestedType isRequestedType) override;

private:
    std::optional<Registry> registry_;
};

// The module-wide locator: made on first use, exactly once, and kept for the life of the
// process.
LazyServiceLocator& serviceLocator();

}  // namespace mobileSDK_UI
