#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace mobileSDK_UI {

LazyServiceLocator::Registry& LazyServiceLocator::registry() {
    if (!registry_) registry_.emplace();
    return *registry_;
}

void LazyServiceLocator::addInstance(const std::string& key, std::any instance) {
    Q_EMIT objectWillChange();
    registry().insert_or_assign(key, Instance{std::move(instance)});
}

std::any LazyServiceLocator::resolveRecord(const std::string& key, IsRequestedType isRequestedType) {
    auto& records = registry();
    const auto found = records.find(key);
    if (found == records.end()) return {};
    if (const auto* instance = std::get_if<Instance>(&found->second)) return instance->value;

    // The factory may itself use the locator, so it runs from a copy and the record is looked
    // at again only through addInstance.
    const auto factory = std::get<Recipe>(found->second).factory;
    std::any product = factory ? factory() : std::any{};
    if (!isRequestedType(product)) return {};
    addInstance(key, product);
    return product;
}

LazyServiceLocator& serviceLocator() {
    // Never destroyed: registrations stay valid until the process ends, and no service is torn
    // down after the Qt application object is gone.
    static auto* const locator = new LazyServiceLocator();
    return *locator;
}

}  // namespace mobileSDK_UI
