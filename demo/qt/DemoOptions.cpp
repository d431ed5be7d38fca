/*
 * Turns the demo's command line into checked options, or into a sentence that says what is wrong.
 * The word tables for flows, actions and cards serve three ways: to read an argument, to list the
 * choices in an error and to name a value. Parsing gathers the texts first and hands amount and
 * currency to the minor-unit conversion after the last argument; that conversion asks the currency
 * lookup for the decimal places. The code works on constant tables and its own arguments, so calls
 * share no changing state.
 */
#include "demo/qt/DemoOptions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zelvo::demo {
namespace {

// The active ISO 4217 codes of currencies (funds and metals without a minor unit left out).
constexpr std::string_view kCurrencies =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP "
    "BYN BZD CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR "
    "FJD FKP GBP GEL GHS GIP GMD GNF GTQ GYD HKD HNL HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES "
    "KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR "
    "MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF "
    "SAR SBD SCR SDG SEK SGD SHP SLE SLL SOS SRD SSP STN SVC SYP SZL THB TJS TMT TND TOP TRY TTD TWD "
    "TZS UAH UGX USD USN UYI UYU UYW UZS VED VES VND VUV WST XAF XCD XCG XOF XPF YER ZAR ZMW ZWG ZWL";

// The codes whose minor unit is not 2.
constexpr std::array<std::pair<std::string_view, int>, 26> kOtherDecimals{{
    {"BHD", 3}, {"BIF", 0}, {"CLF", 4}, {"CLP", 0}, {"DJF", 0}, {"GNF", 0}, {"IQD", 3},
    {"ISK", 0}, {"JOD", 3}, {"JPY", 0}, {"KMF", 0}, {"KRW", 0}, {"KWD", 3}, {"LYD", 3},
    {"OMR", 3}, {"PYG", 0}, {"RWF", 0}, {"TND", 3}, {"UGX", 0}, {"UYI", 0}, {"UYW", 4},
    {"VND", 0}, {"VUV", 0}, {"XAF", 0}, {"XOF", 0}, {"XPF", 0},
}};

// Compares exactly, so "Sale" or "sal" gives nothing, which the parser turns into an error listing
// the words.
template <typename Enum, std::size_t N>
std::optional<Enum> pick(const std::array<std::pair<std::string_view, Enum>, N>& choices, std::string_view text) {
    for (const auto& [word, value] : choices) {
        if (word == text) return value;
    }
    return std::nullopt;
}

// Puts commas between the words and " or " before the last: kActions gives "sale, auth, tokenize
// or verify", kFlows "success or decline".
template <typename Enum, std::size_t N>
std::string wordsOf(const std::array<std::pair<std::string_view, Enum>, N>& choices) {
    std::string words;
    for (std::size_t index = 0; index < N; ++index) {
        if (index > 0) words += index + 1 == N ? " or " : ", ";
        words += choices[index].first;
    }
    return words;
}

// Row order is the order in which error messages list the words. A value added to the enum needs a
// row, or it can be neither typed nor named.
constexpr std::array<std::pair<std::string_view, DemoOptions::Flow>, 2> kFlows{{
    {"success", DemoOptions::Flow::Success},
    {"decline", DemoOptions::Flow::Decline},
}};
constexpr std::array<std::pair<std::string_view, DemoOptions::Action>, 4> kActions{{
    {"sale", DemoOptions::Action::Sale},
    {"auth", DemoOptions::Action::Auth},
    {"tokenize", DemoOptions::Action::Tokenize},
    {"verify", DemoOptions::Action::Verify},
}};
constexpr std::array<std::pair<std::string_view, DemoOptions::Card>, 2> kCards{{
    {"new", DemoOptions::Card::New},
    {"saved", DemoOptions::Card::Saved},
}};

// The reverse of pick. The view returned points at a string literal, so it outlives the call; a
// value without a row gives an empty view.
template <typename Enum, std::size_t N>
std::string_view nameIn(const std::array<std::pair<std::string_view, Enum>, N>& choices, Enum value) {
    for (const auto& [word, entry] : choices) {
        if (entry == value) return word;
    }
    return {};
}

// Changes ASCII letters only, whatever the locale. Other characters stay as they are and are left
// for the currency check to refuse.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return out;
}

}  // namespace

std::string_view name(DemoOptions::Flow flow) { return nameIn(kFlows, flow); }
std::string_view name(DemoOptions::Action action) { return nameIn(kActions, action); }
std::string_view name(DemoOptions::Card card) { return nameIn(kCards, card); }

// The words and defaults are written out by hand, so a change to the tables above or to the
// initial values in DemoOptions must be made here too.
std::string demoUsage() {
    return "usage: demo_app [--flow success|decline] [--action sale|auth|tokenize|verify] [--amount AMOUNT]\n"
           "                [--currency CODE] [--card new|saved] [--api-host HOST] [--pictures DIR] [--dark] [--help]\n"
           "  --flow      the mock flow to play, or against a provider the result to expect (default success)\n"
           "  --action    what the payment does (default sale)\n"
           "  --amount    in major units, such as 10.00 (default 10.00)\n"
           "  --currency  an ISO 4217 code, such as USD, EUR, GBP, JPY or BHD (default USD)\n"
           "  --card      offscreen, pay with a new test card or with the first saved card (default new)\n"
           "  --api-host  take the payment through this provider's API host over HTTPS instead of mock mode\n"
           "  --pictures  offscreen, save a picture of each screen into DIR (default ./demo-screens)\n"
           "  --dark      show the payment screens in the dark scheme\n"
           "  --help      this text\n";
}

std::optional<int> currencyDecimals(std::string_view code) {
    // The search below relies on this check: a text with a space, such as "D A", would otherwise
    // match across the neighbours "AED AFN".
    if (code.size() != 3 || std::any_of(code.begin(), code.end(), [](char c) { return c < 'A' || c > 'Z'; })) {
        return std::nullopt;
    }
    // Codes are separated by spaces, so three letters can only match a whole entry, not the end of
    // one joined to the start of the next.
    const auto at = kCurrencies.find(code);
    if (at == std::string_view::npos) return std::nullopt;
    const auto other = std::find_if(kOtherDecimals.begin(), kOtherDecimals.end(),
                                    [&](const auto& row) { return row.first == code; });
    // A listed code without a row of its own has two places: USD gives 2, JPY 0 and CLF 4.
    return other == kOtherDecimals.end() ? 2 : other->second;
}

// Works on the digits as text, not through a floating-point number, so no rounding enters. 10.5 in
// USD becomes "10", "5" and one added zero, hence 1050; in BHD two zeros are added, hence 10500.
std::variant<std::int64_t, std::string> minorUnitsOf(std::string_view amount, std::string_view currency) {
    const auto decimals = currencyDecimals(currency);
    if (!decimals) {
        return "\"" + std::string(currency) + "\" is not an ISO 4217 currency code (such as USD, EUR or JPY)";
    }
    const auto point = amount.find('.');
    const std::string_view whole = amount.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : amount.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool hasPoint = point != std::string_view::npos;
    // Digits are needed on both sides of a point, so ".5" and "10." are refused, as are signs,
    // spaces and a second point, which lands in the fraction.
    if (whole.empty() || !digitsOnly(whole) || (hasPoint && (fraction.empty() || !digitsOnly(fraction)))) {
        return "\"" + std::string(amount) + "\" is not an amount: write it in major units, such as 10.00";
    }
    // Counts the places written, not their value, so 10.00 in JPY is refused although its decimals
    // are zero. This must come before the padding below, whose unsigned subtraction would wrap
    // around for a longer fraction.
    if (static_cast<int>(fraction.size()) > *decimals) {
        if (*decimals == 0) {
            return "an amount in " + std::string(currency) + " has no decimal places: " + std::string(amount);
        }
        return "an amount in " + std::string(currency) + " has at most " + std::to_string(*decimals) +
               " decimal places: " + std::string(amount);
    }
    std::string digits(whole);
    digits += fraction;
    digits.append(static_cast<std::size_t>(*decimals) - fraction.size(), '0');
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t minor = 0;
    for (const char digit : digits) {
        // Tests before multiplying, since signed overflow is undefined. With 922337203685477580
        // read so far, a 7 still fits and gives the largest value, while an 8 lowers the limit to
        // 922337203685477579 and is refused.
        if (minor > (kMax - (digit - '0')) / 10) return "the amount " + std::string(amount) + " is too large";
        minor = minor * 10 + (digit - '0');
    }
    if (minor == 0) return std::string("the amount must be above 0");
    return minor;
}

// Reads from left to right and returns at the first fault. --help is only recorded, so the
// arguments after it must still be valid.
std::variant<DemoOptions, std::string> parseDemoOptions(const std::vector<std::string>& arguments) {
    DemoOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Advances the loop's own index, so the loop goes on after the value. The next text is
        // taken whatever it looks like: in "--amount --dark", "--dark" becomes the amount. The
        // reference `argument` stays on the option, so messages still name it.
        const auto value = [&]() -> std::optional<std::string> {
            if (index + 1 >= arguments.size()) return std::nullopt;
            return arguments[++index];
        };
        const auto missing = [&] { return argument + " needs a value"; };
        if (argument == "--dark") {
            options.dark = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--flow" || argument == "--action" || argument == "--card") {
            const auto text = value();
            if (!text) return missing();
            const auto wrongChoice = [&](const std::string& words) {
                return argument + " takes " + words + ", not \"" + *text + "\"";
            };
            if (argument == "--flow") {
                const auto flow = pick(kFlows, *text);
                if (!flow) return wrongChoice(wordsOf(kFlows));
                options.flow = *flow;
            } else if (argument == "--action") {
                const auto action = pick(kActions, *text);
                if (!action) return wrongChoice(wordsOf(kActions));
                options.action = *action;
            } else {
                const auto card = pick(kCards, *text);
                if (!card) return wrongChoice(wordsOf(kCards));
                options.card = *card;
            }
        } else if (argument == "--amount") {
            const auto text = value();
            if (!text) return missing();
            options.amount = *text;
        } else if (argument == "--currency") {
            const auto text = value();
            if (!text) return missing();
            // currencyDecimals accepts capitals only, so "usd" has to be raised first.
            options.currency = upper(*text);
        } else if (argument == "--api-host") {
            const auto text = value();
            if (!text) return missing();
            // An empty apiHost means mock mode, so an empty value must not pass as a host.
            if (text->empty() || text->find('/') != std::string::npos) {
                return "--api-host takes a host name without a scheme or path, such as api.example.com, not \"" +
                       *text + "\"";
            }
            options.apiHost = *text;
        } else if (argument == "--pictures") {
            const auto text = value();
            // An empty folder counts as missing, because in the options an empty text stands for
            // the default folder.
            if (!text || text->empty()) return missing();
            options.pictures = *text;
        } else {
            return "unknown argument \"" + argument + "\"";
        }
    }
    // Waits for the end of the loop, since --currency may follow --amount and decides how many
    // places are allowed. The default 10.00 is checked too, so --currency JPY needs an --amount
    // without decimals.
    auto minor = minorUnitsOf(options.amount, options.currency);
    if (auto* message = std::get_if<std::string>(&minor)) return *message;
    options.minorAmount = std::get<std::int64_t>(minor);
    return options;
}

}  // namespace zelvo::demo
