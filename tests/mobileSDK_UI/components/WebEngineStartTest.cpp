// Whether the web engine can start its pages, decided as the engine itself does: each row is what
// the engine did with those facts (a page loaded, or the engine ended the process).
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "mobileSDK_UI/components/WebEngineStart.h"

namespace mobileSDK_UI::test {
namespace {

// All three ids of a kind are equal, so the result shows neither a setuid nor a setgid program.
// The argument list holds just the program name, and chromiumFlags is left untouched, which the
// rows below treat differently from flags that are set but empty.
WebEngineStartFacts asUser(uid_t user, gid_t group = 100) {
    WebEngineStartFacts facts;
    facts.userIds = {user, user, user};
    facts.groupIds = {group, group, group};
    facts.arguments = {QStringLiteral("shop")};
    return facts;
}

// The facts come in by value, so a row alters its own copy and the shared root facts stay as they
// were for the next row.
WebEngineStartFacts withFlags(WebEngineStartFacts facts, const QString& flags) {
    facts.chromiumFlags = flags;
    return facts;
}

// Appends behind the program name, keeping the order of a command line: two arguments added to
// root give shop, --webEngineArgs, --no-sandbox. That order decides the outcome in the rows below.
WebEngineStartFacts withArguments(WebEngineStartFacts facts, const QStringList& arguments) {
    facts.arguments << arguments;
    return facts;
}

TEST(WebEngineStart, IsRefusedWhereTheEngineWouldEndTheProcessWithItsSandboxOn) {
    const auto root = asUser(0, 0);
    auto rootWithTheVariable = root;
    rootWithTheVariable.sandboxVariableSet = true;
    auto setuid = asUser(1000);
    // Only the middle id differs from the others; that alone makes the setuid case, and the same
    // change to the group ids makes the setgid one.
    setuid.userIds = {1000, 0, 1000};
    auto setuidWithTheVariable = setuid;
    setuidWithTheVariable.sandboxVariableSet = true;
    auto setgid = asUser(1000);
    setgid.groupIds = {100, 0, 100};
    auto setgidWithTheVariable = setgid;
    setgidWithTheVariable.sandboxVariableSet = true;
    const char* const asRoot = "runs as root";
    struct Row {
        const char* what;
        WebEngineStartFacts facts;
        // What the refusal names as the cause; null: the pages can be shown.
        const char* cause;
    };
    const std::vector<Row> rows{
        {"an ordinary user", asUser(1000), nullptr},
        {"root", root, asRoot},
        {"root with QTWEBENGINE_DISABLE_SANDBOX (any value)", rootWithTheVariable, nullptr},
        {"root with --no-sandbox in the flags", withFlags(root, QStringLiteral("--disable-gpu --no-sandbox")), nullptr},
        {"root with -no-sandbox", withFlags(root, QStringLiteral("-no-sandbox")), nullptr},
        {"root with --no-sandbox=0", withFlags(root, QStringLiteral("--no-sandbox=0")), nullptr},
        {"root with a single process", withFlags(root, QStringLiteral("--single-process")), nullptr},
        {"root with the switch in another case", withFlags(root, QStringLiteral("--No-Sandbox")), asRoot},
        {"root with the switch inside a quoted value", withFlags(root, QStringLiteral("--x=\"a --no-sandbox\"")), asRoot},
        {"root with the switch after --", withFlags(root, QStringLiteral("-- --no-sandbox")), asRoot},
        {"root with the switch as an argument", withArguments(root, {QStringLiteral("--no-sandbox")}), asRoot},
        {"root with the switch after --webEngineArgs",
         withArguments(root, {QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}), nullptr},
        {"root with the switch before --webEngineArgs",
         withArguments(root, {QStringLiteral("--no-sandbox"), QStringLiteral("--webEngineArgs")}), asRoot},
        {"root with --webengineargs in small letters",
         withArguments(root, {QStringLiteral("--webengineargs"), QStringLiteral("--no-sandbox")}), asRoot},
        {"root whose empty flags hide the arguments",
         withArguments(withFlags(root, QString()), {QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}),
         asRoot},
        {"a setgid application", setgid, "setgid"},
        {"a setgid application with the sandbox off", setgidWithTheVariable, nullptr},
        {"a setuid application", setuid, "setuid"},
        {"a setuid application with the sandbox off", setuidWithTheVariable, "setuid"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto refusal = webEngineStartRefusal(row.facts);
        // The assertion ends the test on a mismatch, so past this line a refusal comes with a
        // non-null cause and the searches below never get a null pointer.
        ASSERT_EQ(refusal.has_value(), row.cause != nullptr) << refusal.value_or("");
        if (!refusal) continue;
        // The host learns the cause and its way out.
        EXPECT_NE(refusal->find(row.cause), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find("ordinary user"), std::string::npos) << *refusal;
        // The cause is wrapped in a string_view so that its characters are compared, not two
        // pointers.
        const bool sandboxHelps = std::string_view(row.cause) != "setuid";
        // Checked in both directions: the variable must be offered for root and setgid, whose rows
        // start once it is set, and must be absent for setuid, which stays refused even with it.
        EXPECT_EQ(refusal->find("QTWEBENGINE_DISABLE_SANDBOX=1") != std::string::npos, sandboxHelps) << *refusal;
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
