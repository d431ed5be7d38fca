#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelvo::demo {

// The payment the demo takes, as its command line or its window give it.
struct DemoOptions {
    enum class Flow { Success, Decline };
    // In the SDK's order: its action values are 1 to 4.
    enum class Action { Sale = 1, Auth, Tokenize, Verify };
    enum class Card { New, Saved };

    // The mock script to play and, against a provider, the result the run expects.
    Flow flow = Flow::Success;
    Action action = Action::Sale;
    // As written ("10.00"), and in the currency's minor units.
    std::string amount = "10.00";
    std::int64_t minorAmount = 1000;
    std::string currency = "USD";
    // Only the autopilot reads it: which card it pays with.
    Card card = Card::New;
    // Empty: mock mode.
    std::string apiHost;
    // Where the autopilot saves its pictures; empty: ./demo-screens.
    std::string pictures;
    bool dark = false;
    bool help = false;
};

// The options of `arguments` (without the program's name), or a message that names what is
// wrong. Later options win; the amount is read in the currency's minor units once all are known.
std::variant<DemoOptions, std::string> parseDemoOptions(const std::vector<std::string>& arguments);

std::string demoUsage();

// ISO 4217 decimal places of an active currency code (2 for USD, 0 for JPY, 3 for BHD), or
// nothing for a text that is not one.
std::optional<int> currencyDecimals(std::string_view code);

// `amount` in major units ("10.00", "1000", "0.5") as a count of the currency's minor units, or a
// sentence saying why it cannot be: not a number, not above zero, too many decimal places for
// the currency, too large, or an unknown currency.
std::variant<std::int64_t, std::string> minorUnitsOf(std::string_view amount, std::string_view currency);

std::string_view name(DemoOptions::Flow flow);
std::string_view name(DemoOptions::Action action);
std::string_view name(DemoOptions::Card card);

}  // namespace zelvo::demo
