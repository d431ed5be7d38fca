/*
 * Pins how a registry keyed by printed type name hands out shared services, and how an injected
 * member reads from it. An entry sits under the key of the type given to add, as an Instance or as
 * a Recipe; the tests place recipes straight into registry() to reach the path that turns a
 * product into an instance. Each locator test builds its own locator, so nothing leaks between
 * them. The Injected tests go through the process-wide serviceLocator() instead, so what they
 * register outlives the statement that made it and must be overwritten at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/services/Injected.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"

namespace widgets {
struct Widget {
    int id = 0;
};
}  // namespace widgets
namespace gadgets {
// Same printed name as widgets::Widget, another type.
struct Widget {
    std::string label;
};
}  // namespace gadgets

namespace mobileSDK_UI {
namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string greet() const = 0;
};

class EnglishGreeter final : public Greeter {
public:
    // The name tells instances apart through greet(): one made with "second" answers "hello from
    // second".
    explicit EnglishGreeter(std::string name = "en") : name_(std::move(name)) {}
    std::string greet() const override { return "hello from " + name_; }

private:
    std::string name_;
};

// Counts the change announcements and what the registry held when each one came.
struct ChangeLog {
    // The connection has no receiver object that would end it, so the log must stay alive and in
    // place for as long as the locator can still announce.
    explicit ChangeLog(LazyServiceLocator& locator) {
        QObject::connect(&locator, &ServiceLocator::objectWillChange, [this, &locator] {
            // A functor connected without a context object runs directly inside the emit, so this
            // reads the registry as it is at the moment of the announcement.
            sizesSeen.push_back(locator.registry().size());
            heldGreeterBefore.push_back(locator.registry().count("Greeter") > 0);
        });
    }
    std::vector<std::size_t> sizesSeen;
    std::vector<bool> heldGreeterBefore;
};

TEST(ServiceKey, IsThePrintedNameWithoutNamespaces) {
    EXPECT_EQ(serviceKey<Greeter>(), "Greeter");
    EXPECT_EQ(serviceKey<widgets::Widget>(), "Widget");
    EXPECT_EQ(serviceKey<int>(), "int");
    // Only the qualifiers ahead of the template bracket go; those inside the arguments stay.
    EXPECT_EQ(detail::simpleTypeName("std::vector<widgets::Widget>"), "vector<widgets::Widget>");
    EXPECT_EQ(detail::simpleTypeName("a::b::Outer::Inner"), "Inner");
}

TEST(LazyServiceLocator, LookupBeforeAnyRegistrationGivesNothingAndAnEmptyRegistry) {
    LazyServiceLocator locator;
    EXPECT_EQ(locator.resolve<Greeter>(), nullptr);
    EXPECT_TRUE(locator.registry().empty());
}

TEST(LazyServiceLocator, ResolvesExactlyUnderTheRegisteredType) {
    LazyServiceLocator locator;
    auto greeter = std::make_shared<EnglishGreeter>();
    locator.add<Greeter>(greeter);

    // Compared as pointers: the caller gets the registered object itself, not an equal copy.
    EXPECT_EQ(locator.resolve<Greeter>(), greeter);
    // Not under the concrete type it is, nor the reverse.
    EXPECT_EQ(locator.resolve<EnglishGreeter>(), nullptr);
    LazyServiceLocator concrete;
    concrete.add<EnglishGreeter>(greeter);
    EXPECT_EQ(concrete.resolve<Greeter>(), nullptr);
    EXPECT_EQ(concrete.resolve<EnglishGreeter>(), greeter);
}

TEST(LazyServiceLocator, SecondRegistrationReplacesTheFirst) {
    LazyServiceLocator locator;
    auto first = std::make_shared<EnglishGreeter>("first");
    auto second = std::make_shared<EnglishGreeter>("second");
    locator.add<Greeter>(first);
    locator.add<Greeter>(second);
    EXPECT_EQ(locator.resolve<Greeter>(), second);
    EXPECT_EQ(locator.registry().size(), 1u);
}

TEST(LazyServiceLocator, ValueOfAnotherTypeUnderTheSameNameResolvesToNothing) {
    LazyServiceLocator locator;
    // Both Widget types have the key "Widget", so the next lookup finds this record, but the type
    // it holds does not match and the answer is null instead of a wrong cast.
    locator.add<gadgets::Widget>(std::make_shared<gadgets::Widget>(gadgets::Widget{"gadget"}));
    EXPECT_EQ(locator.resolve<widgets::Widget>(), nullptr);
    // The record stays as it was.
    ASSERT_NE(locator.resolve<gadgets::Widget>(), nullptr);
    EXPECT_EQ(locator.resolve<gadgets::Widget>()->label, "gadget");
}

TEST(LazyServiceLocator, RecipeOfTheRequestedTypeRunsOnceAndBecomesAnInstance) {
    LazyServiceLocator locator;
    ChangeLog changes(locator);
    int runs = 0;
    // Goes into the registry directly, not through add, so it announces nothing itself. The
    // product is wrapped as shared_ptr<Greeter> on purpose: std::any gives a value back only under
    // the exact type it was stored with.
    locator.registry().emplace("Greeter", LazyServiceLocator::Recipe{[&runs] {
                                   ++runs;
                                   return std::any(std::shared_ptr<Greeter>(std::make_shared<EnglishGreeter>()));
                               }});

    const auto first = locator.resolve<Greeter>();
    const auto second = locator.resolve<Greeter>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(std::holds_alternative<LazyServiceLocator::Instance>(locator.registry().at("Greeter")));
    // Promoting the product is a registration: one announcement, sent while the recipe was
    // still in place.
    EXPECT_EQ(changes.sizesSeen, std::vector<std::size_t>{1});
    EXPECT_EQ(changes.heldGreeterBefore, std::vector<bool>{true});
}

TEST(LazyServiceLocator, RecipeOfAnotherTypeResolvesToNothingAndRunsEveryTime) {
    LazyServiceLocator locator;
    ChangeLog changes(locator);
    int runs = 0;
    locator.registry().emplace("Greeter", LazyServiceLocator::Recipe{[&runs] {
                                   ++runs;
                                   // Holds a shared_ptr<EnglishGreeter>. std::any does no
                                   // derived-to-base conversion, so this product does not count as
                                   // a Greeter.
                                   return std::any(std::make_shared<EnglishGreeter>());
                               }});

    EXPECT_EQ(locator.resolve<Greeter>(), nullptr);
    EXPECT_EQ(locator.resolve<Greeter>(), nullptr);
    // A product of the wrong type is not stored, so the recipe stays in place and the second
    // lookup runs it again.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(std::holds_alternative<LazyServiceLocator::Recipe>(locator.registry().at("Greeter")));
    EXPECT_TRUE(changes.sizesSeen.empty());
}

TEST(LazyServiceLocator, EveryRegistrationAnnouncesOnceBeforeTheChange) {
    LazyServiceLocator locator;
    ChangeLog changes(locator);
    locator.add<Greeter>(std::make_shared<EnglishGreeter>("a"));
    locator.add<Greeter>(std::make_shared<EnglishGreeter>("b"));
    locator.add<widgets::Widget>(std::make_shared<widgets::Widget>());

    // Sizes before each change: 0 for the first greeter, 1 before it is replaced, and still 1
    // before the widget, whose own entry comes after the announcement.
    EXPECT_EQ(changes.sizesSeen, (std::vector<std::size_t>{0, 1, 1}));
    EXPECT_EQ(changes.heldGreeterBefore, (std::vector<bool>{false, true, true}));
}

TEST(LazyServiceLocator, ModuleLocatorIsOneObject) {
    EXPECT_EQ(&serviceLocator(), &serviceLocator());
}

TEST(Injected, ResolvesOnceWhenItsHolderIsMade) {
    struct Holder {
        Injected<Greeter> greeter;
    };
    auto first = std::make_shared<EnglishGreeter>("first");
    serviceLocator().add<Greeter>(first);
    // Takes its service here, so the registration on the next line no longer reaches it.
    Holder early;
    serviceLocator().add<Greeter>(std::make_shared<EnglishGreeter>("second"));
    Holder late;

    EXPECT_EQ(early.greeter.wrappedValue(), first);
    EXPECT_EQ(late.greeter.wrappedValue()->greet(), "hello from second");

    // Writing the wrapper changes this holder only.
    early.greeter.setWrappedValue(nullptr);
    EXPECT_EQ(early.greeter.wrappedValue(), nullptr);
    EXPECT_EQ(serviceLocator().resolve<Greeter>()->greet(), "hello from second");
    // Replaces the entry in the process-wide locator, so that "second" is not left behind for
    // tests that run later.
    serviceLocator().add<Greeter>(nullptr);
}

TEST(Injected, NothingRegisteredGivesNothing) {
    // Local to this test, so nothing that other tests put in the shared locator was registered for
    // it.
    struct Unregistered {};
    const Injected<Unregistered> nothing;
    EXPECT_EQ(nothing.wrappedValue(), nullptr);
}

}  // namespace
}  // namespace mobileSDK_UI
