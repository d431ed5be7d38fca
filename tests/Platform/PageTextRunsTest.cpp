#include "Platform/qt/PageTextRuns.h"

#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QObject>
#include <QQuickItem>

#include <gtest/gtest.h>

#include "tests/support/qt/HostsAccessibilityHandler.h"

namespace {

using First = zelvo::test::HostsHandler<0>;
using Second = zelvo::test::HostsHandler<1>;

// What a host does with Qt's one accessibility update handler, and what the page does.
enum class Act { InstallFirst, InstallSecond, FirstAgain, RemoveFirst, RemoveSecond, ShowPage, HidePage, Event };

struct Step {
    Act act;
    // For an event: whether each of the host's handlers is to be given it (once).
    bool first = false;
    bool second = false;
};

Step event(bool first, bool second) { return {Act::Event, first, second}; }

// An event as Qt sends it while a screen reader runs: to the handler in place (offscreen, where no
// screen reader ever runs, Qt sends none).
void send() {
    QObject object;
    QAccessibleEvent changed(&object, QAccessible::NameChanged);
    if (const QAccessible::UpdateHandler inPlace = zelvo::test::handlerInPlace()) inPlace(&changed);
}

struct Order {
    const char* what;
    std::vector<Step> steps;
    // Which handler is in place once all is done: 0 none, 1 the first, 2 the second.
    int inPlaceAfter;
};

// Whatever a host does with its handlers while a bank's page shows and after, each handler the host
// has in its chain is given each event once, and none goes round: the SDK's handler, in front while
// a page shows, never hands an event back to a handler that had it. Before, a host that installed
// its handler again while a page showed, keeping the SDK's as its next, and the SDK's handed every
// event to each other until the stack ran out.
TEST(PageTextRuns, NoOrderOfTheHostsHandlersHandsAnEventRoundOrLosesIt) {
    const Order orders[] = {
        {"installed again while the page shows",
         {{Act::InstallFirst}, {Act::ShowPage}, {Act::FirstAgain}, event(true, false), {Act::HidePage}, event(true, false),
          {Act::RemoveFirst}, event(false, false)},
         0},
        {"a second over the SDK's, then the first again",
         {{Act::InstallFirst}, {Act::ShowPage}, {Act::InstallSecond}, {Act::FirstAgain}, event(true, true), {Act::HidePage},
          event(true, true), {Act::RemoveFirst}, event(false, true), {Act::RemoveSecond}, event(false, false)},
         0},
        {"a second over the SDK's, taken out after the page",
         {{Act::InstallFirst}, {Act::ShowPage}, {Act::InstallSecond}, event(true, true), {Act::HidePage}, event(true, true),
          {Act::RemoveSecond}, event(true, false), {Act::RemoveFirst}, event(false, false)},
         0},
        {"installed again between two pages",
         {{Act::InstallFirst}, {Act::ShowPage}, {Act::FirstAgain}, event(true, false), {Act::HidePage}, {Act::ShowPage},
          event(true, false), {Act::HidePage}, event(true, false)},
         1},
        {"installed and taken out while the page shows",
         {{Act::ShowPage}, {Act::InstallSecond}, event(false, true), {Act::RemoveSecond}, event(false, false), {Act::HidePage},
          event(false, false)},
         0},
        {"installed again after the page",
         {{Act::InstallFirst}, {Act::ShowPage}, event(true, false), {Act::HidePage}, {Act::FirstAgain}, event(true, false)}, 1},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.what);
        std::unique_ptr<First> first;
        std::unique_ptr<Second> second;
        QQuickItem view;
        view.setVisible(false);
        platform::PageTextRuns runs;
        runs.setView(&view);
        int at = 0;
        for (const Step& step : order.steps) {
            SCOPED_TRACE("step " + std::to_string(at++));
            switch (step.act) {
                case Act::InstallFirst: first = std::make_unique<First>(); break;
                case Act::InstallSecond: second = std::make_unique<Second>(); break;
                case Act::FirstAgain: first->installAgain(); break;
                case Act::RemoveFirst: first->remove(); break;
                case Act::RemoveSecond: second->remove(); break;
                case Act::ShowPage: view.setVisible(true); break;
                case Act::HidePage: view.setVisible(false); break;
                case Act::Event: {
                    const std::size_t firstHad = First::handled.size();
                    const std::size_t secondHad = Second::handled.size();
                    send();
                    EXPECT_EQ(First::handled.size() - firstHad, step.first ? 1U : 0U) << "given to the first handler";
                    EXPECT_EQ(Second::handled.size() - secondHad, step.second ? 1U : 0U) << "given to the second handler";
                    break;
                }
            }
            EXPECT_EQ(First::givenAgain + Second::givenAgain, 0) << "an event came round";
        }
        const QAccessible::UpdateHandler expected = order.inPlaceAfter == 1   ? &First::handle
                                                    : order.inPlaceAfter == 2 ? &Second::handle
                                                                              : nullptr;
        EXPECT_EQ(zelvo::test::handlerInPlace(), expected);
        // The host takes its handlers out: once an event has passed, none is left in place.
        second.reset();
        first.reset();
        send();
        EXPECT_EQ(zelvo::test::handlerInPlace(), nullptr);
    }
}

}  // namespace
