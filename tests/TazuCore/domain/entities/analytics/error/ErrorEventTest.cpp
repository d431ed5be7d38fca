/*
 * Checks that ErrorEvent behaves as a value: equality, hash and text form follow from its eleven
 * optional fields. The tests start from one event with everything set and one with nothing set,
 * and change single fields on copies of them. The signature counts for equality and hash, but the
 * text form hides its content.
 */
#include "TazuCore/domain/entities/analytics/error/ErrorEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

ErrorEvent fullEvent() {
    return ErrorEvent("1.2", "phone", "X1", "Acme", "42", "IOError", "broken pipe", 77, "p1", "c1", "secret-signature");
}

// Absent values are a state of their own, apart from empty text, and toString writes them as null.
ErrorEvent emptyEvent() {
    return ErrorEvent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

TEST(ErrorEvent, EqualValuesGiveEqualEventsAndHashes) {
    EXPECT_EQ(fullEvent(), fullEvent());
    EXPECT_EQ(fullEvent().hashCode(), fullEvent().hashCode());
    EXPECT_EQ(emptyEvent(), emptyEvent());
    // With nothing set the hash is exactly 0, so a non-zero starting value in the calculation
    // would show up here.
    EXPECT_EQ(emptyEvent().hashCode(), 0);
}

// Each row alters one field, by a new value, a reset, an empty text or just a change of letter
// case (Acme to acme). A field left out of the comparison or the hash makes its own row fail.
TEST(ErrorEvent, AnyChangedValueMakesADifferentEvent) {
    const std::vector<std::pair<std::string, std::function<void(ErrorEvent&)>>> changes = {
        {"version", [](ErrorEvent& e) { e.version = "1.3"; }},
        {"device", [](ErrorEvent& e) { e.device.reset(); }},
        {"model", [](ErrorEvent& e) { e.model = ""; }},
        {"manufacturer", [](ErrorEvent& e) { e.manufacturer = "acme"; }},
        {"versionCode", [](ErrorEvent& e) { e.versionCode = "43"; }},
        {"exceptionName", [](ErrorEvent& e) { e.exceptionName = "Other"; }},
        {"exceptionDescription", [](ErrorEvent& e) { e.exceptionDescription.reset(); }},
        {"projectId", [](ErrorEvent& e) { e.projectId = 78; }},
        {"paymentId", [](ErrorEvent& e) { e.paymentId = "p2"; }},
        {"customerId", [](ErrorEvent& e) { e.customerId.reset(); }},
        {"signature", [](ErrorEvent& e) { e.signature = "other"; }},
    };
    for (const auto& [field, change] : changes) {
        ErrorEvent changed = fullEvent();
        change(changed);
        EXPECT_NE(changed, fullEvent()) << field;
        // Unequal events may share a hash in principle. These fixed values are expected not to, so
        // a new hash formula could fail here even with equality intact.
        EXPECT_NE(changed.hashCode(), fullEvent().hashCode()) << field;
    }
}

// Both events hold the single text x, in different fields. Merely adding up the field hashes would
// give the same result for both, so the position has to carry weight.
TEST(ErrorEvent, HashDependsOnWhichFieldHoldsAValue) {
    ErrorEvent inVersion = emptyEvent();
    inVersion.version = "x";
    ErrorEvent inDevice = emptyEvent();
    inDevice.device = "x";
    EXPECT_NE(inVersion, inDevice);
    EXPECT_NE(inVersion.hashCode(), inDevice.hashCode());
}

// A signature that is set appears as ****, an absent one as null, so the text tells whether there
// was one without revealing it.
TEST(ErrorEvent, TextFormListsFieldsInOrderAndMasksTheSignature) {
    EXPECT_EQ(fullEvent().toString(),
              "ErrorEvent(version=1.2, device=phone, model=X1, manufacturer=Acme, versionCode=42, "
              "exceptionName=IOError, exceptionDescription=broken pipe, projectId=77, paymentId=p1, customerId=c1, "
              "signature=****)");
    EXPECT_EQ(emptyEvent().toString(),
              "ErrorEvent(version=null, device=null, model=null, manufacturer=null, versionCode=null, "
              "exceptionName=null, exceptionDescription=null, projectId=null, paymentId=null, customerId=null, "
              "signature=null)");
}

}  // namespace
}  // namespace tazu::core
