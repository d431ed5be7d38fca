/*
 * Decides, before a web page is opened, whether the web engine would end the process at start, and
 * returns the text that explains it. The facts are gathered from the process ids, two environment
 * variables and the application's arguments, then judged by a function that reads nothing but
 * those facts. The judgement goes in order: differing real and effective user ids refuse at once,
 * a sandbox that is off then permits the start, and root or other id differences refuse last.
 */
#include "mobileSDK_UI/components/WebEngineStart.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>

namespace mobileSDK_UI {
namespace {

// The engine's switches: its flags variable when set, else the arguments after
// `--webEngineArgs` (spelled so, in any place), up to a bare "--", which ends them.
QStringList engineSwitches(const WebEngineStartFacts& facts) {
    QStringList words;
    if (facts.chromiumFlags) {
        // Splits on spaces but keeps quoted parts together. Flags that are set but empty give no
        // words, and the arguments are still not consulted.
        words = QProcess::splitCommand(*facts.chromiumFlags);
    } else if (const auto at = facts.arguments.indexOf(QStringLiteral("--webEngineArgs")); at >= 0) {
        words = facts.arguments.mid(at + 1);
    }
    // Cuts before the first bare "--": of "--a -- --no-sandbox" only "--a" is left, so the sandbox
    // stays on.
    if (const auto end = words.indexOf(QStringLiteral("--")); end >= 0) words = words.mid(0, end);
    return words;
}

// "-name" or "--name", with or without "=value"; names are case-sensitive.
bool hasSwitch(const QStringList& switches, QLatin1String name) {
    for (const QString& word : switches) {
        QStringView rest(word);
        // The longer prefix is tested first; otherwise "--no-sandbox" would lose one dash and
        // match no name.
        if (rest.startsWith(u"--")) {
            rest = rest.mid(2);
        } else if (rest.startsWith(u'-')) {
            rest = rest.mid(1);
        } else {
            continue;
        }
        // Requiring "=" right after the name accepts "no-sandbox=1" but not a longer name such as
        // "no-sandbox-x".
        if (rest == name || (rest.startsWith(name) && rest.mid(name.size()).startsWith(u'='))) return true;
    }
    return false;
}

template <typename Id>
bool allEqual(const std::array<Id, 3>& ids) {
    return ids[0] == ids[1] && ids[1] == ids[2];
}

constexpr const char* kCannotBeShown = "The payment's web page (3-D Secure or APS) cannot be shown: ";
constexpr const char* kWhatToDo =
    " Run the application as an ordinary user, or, where it cannot, start it with "
    "QTWEBENGINE_DISABLE_SANDBOX=1 in its environment: its web pages then run without the web engine's "
    "sandbox.";

}  // namespace

std::optional<std::string> webEngineStartRefusal(const WebEngineStartFacts& facts) {
    // Whatever its sandbox, the engine ends a process whose real and effective user ids differ.
    if (facts.userIds[0] != facts.userIds[1]) {
        return std::string(kCannotBeShown) +
               "the application runs setuid (its real and effective user ids differ), where the web engine does not "
               "start (it would end the application). Run the application as an ordinary user, not setuid.";
    }
    const QStringList switches = engineSwitches(facts);
    // A single process has no renderers to put in a sandbox.
    const bool sandboxed = !facts.sandboxVariableSet && !hasSwitch(switches, QLatin1String("no-sandbox")) &&
                           !hasSwitch(switches, QLatin1String("single-process"));
    if (!sandboxed) return std::nullopt;
    // The real id is enough here, since the first check has shown that the effective one equals
    // it.
    if (facts.userIds[0] == 0) {
        return std::string(kCannotBeShown) +
               "the application runs as root with the web engine's sandbox on, which the engine does not support (it "
               "would end the application)." +
               kWhatToDo;
    }
    // For users only the saved id can still differ at this point, as in 1000, 1000, 0; for groups
    // no earlier check has been made.
    if (!allEqual(facts.userIds) || !allEqual(facts.groupIds)) {
        return std::string(kCannotBeShown) +
               "the application runs setuid or setgid (its real, effective and saved user or group ids differ) with "
               "the web engine's sandbox on, which the engine does not support (it would end the application)." +
               kWhatToDo;
    }
    return std::nullopt;
}

WebEngineStartFacts currentWebEngineStartFacts() {
    WebEngineStartFacts facts;
    getresuid(&facts.userIds[0], &facts.userIds[1], &facts.userIds[2]);
    getresgid(&facts.groupIds[0], &facts.groupIds[1], &facts.groupIds[2]);
    facts.sandboxVariableSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    // Tested apart from reading, because an unset variable would also read as an empty string and
    // would then hide the arguments.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        facts.chromiumFlags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    }
    // Without an application object the list stays empty, so no switch is found in it.
    if (QCoreApplication::instance()) facts.arguments = QCoreApplication::arguments();
    return facts;
}

}  // namespace mobileSDK_UI
