/*
 * Checks that observers get posts of their own name in the order they registered, that cancelling
 * works even in mid-delivery, and that a payload arrives intact.
 */
#include "Platform/NotificationCenter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Cancellable;
using platform::NotificationCenter;

TEST(NotificationCenter, DeliversByNameInOrderAndStopsWhenTheObserverGoes) {
    NotificationCenter center;
    std::vector<std::string> seen;
    auto a = center.addObserver("ValidationTriggerNotification", [&](const auto&) { seen.push_back("a"); });
    Cancellable b = center.addObserver("ValidationTriggerNotification", [&](const auto&) { seen.push_back("b"); });
    // This name is never posted, so an "other" in the result would mean the name is ignored.
    auto other = center.addObserver("Other", [&](const auto&) { seen.push_back("other"); });
    center.post("ValidationTriggerNotification");
    b.cancel();
    center.post("ValidationTriggerNotification");
    // The first post gives a and b, the second only a.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(NotificationCenter, ObserversMayRemoveThemselvesAndOthersWhileANotificationIsDelivered) {
    NotificationCenter center;
    std::vector<std::string> seen;
    // Both are declared before the callbacks because the first callback captures the second handle
    // before it is assigned.
    Cancellable first;
    Cancellable second;
    first = center.addObserver("n", [&](const auto&) {
        seen.push_back("first");
        first.cancel();
        second.cancel();
    });
    second = center.addObserver("n", [&](const auto&) { seen.push_back("second"); });
    center.post("n");
    center.post("n");
    // The first observer cancels the second before its turn, so even the first post skips it, and
    // the second post finds nobody.
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST(NotificationCenter, CarriesUserInfo) {
    NotificationCenter center;
    int got = 0;
    auto observer = center.addObserver("n", [&](const NotificationCenter::Notification& n) {
        // The cast throws unless the payload is exactly an int.
        got = std::any_cast<int>(n.userInfo);
    });
    center.post("n", 42);
    EXPECT_EQ(got, 42);
}

}  // namespace
