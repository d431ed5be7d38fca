/*
 * Turns an intent into a short text, so that a test can compare plain strings instead of taking
 * nested variants apart. The outer visit finds which screen's intent is wrapped; a second visit,
 * or a switch where the screen's intent is a plain enum, then names the action. Field values and
 * the 3-D Secure url follow the name in brackets, the values by way of valuesText. No state is
 * kept between calls, so the text depends on the intent alone.
 */
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"

#include <variant>

namespace mobileSDK_UI::test {
namespace {

// Makes one visitor out of several lambdas by inheriting from each. The using line puts their call
// operators into one overload set; without it a call would be ambiguous between the bases.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets Overloaded{...} deduce its arguments from the lambdas, whose types cannot be written out.
// C++17 needs this guide for an aggregate.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Keeps the order of the vector, so an expected text must list the fields in the order they were
// sent: city "Riga" then phone "4930" gives "(city=Riga,phone=4930)". An empty vector gives "()".
std::string valuesText(const std::vector<FieldValue>& values) {
    std::string text;
    for (const auto& value : values) {
        // The text is empty only before the first value, since even a blank name and value add
        // "=".
        if (!text.empty()) text += ",";
        text += value.name + "=" + value.value;
    }
    return "(" + text + ")";
}

}  // namespace

std::string describe(const RootIntent& intent) {
    // A handler for a named type wins over the generic last one, because a non-template overload
    // is preferred on an equal match. Kinds without their own handler all become "other" and
    // cannot be told apart by text. The handlers spell out std::string because std::visit needs
    // one return type from all of them.
    return std::visit(
        Overloaded{
            [](const RootIntent::CustomerFieldsScreenIntent& wrapped) -> std::string {
                // There is no generic handler here, so a new alternative in this variant stops the
                // build until it gets a text.
                return std::visit(Overloaded{
                                      [](const CustomerFieldsScreenIntent::SendCustomerFields& sent) {
                                          return "customerFields.send" + valuesText(sent.values);
                                      },
                                      [](const CustomerFieldsScreenIntent::Store& stored) {
                                          return "customerFields.store" + valuesText(stored.values);
                                      },
                                      [](const CustomerFieldsScreenIntent::Close&) { return std::string("customerFields.close"); },
                                      [](const CustomerFieldsScreenIntent::Back&) { return std::string("customerFields.back"); },
                                  },
                                  wrapped.intent.value);
            },
            [](const RootIntent::ClarificationFieldsScreenIntent& wrapped) -> std::string {
                return std::visit(Overloaded{
                                      [](const ClarificationFieldsScreenIntent::SendFilledFields& sent) {
                                          return "clarification.send" + valuesText(sent.values);
                                      },
                                      [](const ClarificationFieldsScreenIntent::Close&) { return std::string("clarification.close"); },
                                      [](const ClarificationFieldsScreenIntent::Back&) { return std::string("clarification.back"); },
                                  },
                                  wrapped.intent.value);
            },
            [](const RootIntent::DeclineScreenIntent& wrapped) -> std::string {
                switch (wrapped.intent) {
                    case ResultDeclineScreenIntent::Close:
                        return "decline.close";
                    case ResultDeclineScreenIntent::CloseTryAgain:
                        return "decline.closeTryAgain";
                    case ResultDeclineScreenIntent::TryAgain:
                        return "decline.tryAgain";
                }
                // Reached only by a value that matches no case above. With no default in the
                // switch, a compiler can still warn about an enumerator left out.
                return "decline.?";
            },
            [](const RootIntent::ThreeDSecureScreenIntent& wrapped) -> std::string {
                return std::visit(Overloaded{
                                      [](const ThreeDSecureScreenIntent::ThreeDSecure& loaded) {
                                          return "threeDSecure(" + loaded.url + ")";
                                      },
                                      [](const ThreeDSecureScreenIntent::Close&) { return std::string("threeDSecure.close"); },
                                      [](const ThreeDSecureScreenIntent::Leave&) { return std::string("threeDSecure.leave"); },
                                  },
                                  wrapped.intent.value);
            },
            [](const RootIntent::ApsScreenIntent& wrapped) -> std::string {
                switch (wrapped.intent) {
                    case ApsScreenIntent::Close:
                        return "aps.close";
                    case ApsScreenIntent::ExecutePayment:
                        return "aps.executePayment";
                    case ApsScreenIntent::Leave:
                        return "aps.leave";
                }
                return "aps.?";
            },
            [](const RootIntent::PageEnded&) -> std::string { return "pageEnded"; },
            [](const RootIntent::InitialLoadingScreenIntent&) -> std::string { return "initialLoading.close"; },
            [](const RootIntent::LoadingScreenIntent&) -> std::string { return "loading.close"; },
            [](const RootIntent::SuccessScreenIntent&) -> std::string { return "success.close"; },
            [](const auto&) -> std::string { return "other"; },
        },
        intent.value);
}

}  // namespace mobileSDK_UI::test
