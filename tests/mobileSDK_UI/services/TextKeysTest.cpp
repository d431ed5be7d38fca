/*
 * Checks that the text keys the UI asks for have an English text built in, partly by reading the
 * program's own sources at run time. One set of keys comes from a pattern scan of QML and C++
 * files, the other from calling the functions that build keys from enums and errors. The test
 * joins the two and looks each key up in the SDK bundle. The source tree must therefore be
 * reachable when the test runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <set>
#include <string>

#include "TazuCore/mappers/customer/CustomerFieldsMapper.h"
#include "mobileSDK_UI/contract/ActionType.h"
#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/CoreErrorCode.h"
#include "mobileSDK_UI/root/AlertContent.h"
#include "mobileSDK_UI/screens/initialLoading/InitialLoadingScreenViewModel.h"
#include "mobileSDK_UI/services/Bundle.h"
#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {
namespace {

// The path is joined from adjacent literals at compile time, so the macro has to expand to a
// string literal.
const QString kSourceRoot = QStringLiteral(ZELVO_TEST_QML_DIR "/../..");

// Every literal key that a lookup in the sources names: QML's Texts.getString("...") and
// Texts.getOverriddenString("...", ...), C++'s getString(bundle, "...") and
// getOverriddenString("...", ...).
std::set<std::string> literalKeysInSources() {
    // The optional group lets a bundle argument precede the key, but only as a call with empty
    // parentheses: getString(sdkBundle(), "button_done") yields button_done. A key passed as a
    // variable does not match and belongs in builtKeys().
    static const QRegularExpression lookup(
        QString::fromLatin1(R"re((?:getString\((?:[^,()"]+\(\)\s*,\s*)?|getOverriddenString\()\s*"([A-Za-z0-9_]+)")re"));
    std::set<std::string> keys;
    for (const char* folder : {"mobileSDK_UI", "zelvoSDK"}) {
        QDirIterator files(QDir(kSourceRoot).filePath(QString::fromLatin1(folder)),
                           {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = lookup.globalMatch(text); match.hasNext();) keys.insert(match.next().captured(1).toStdString());
        }
    }
    return keys;
}

// The keys the UI builds rather than names: the text enum, the error alerts, the loading titles
// and the customer fields' error messages.
std::set<std::string> builtKeys() {
    std::set<std::string> keys;
    for (const L key : allLKeys()) keys.insert(std::string(rawValue(key)));
    for (const CoreErrorCode code : allCoreErrorCodes()) {
        keys.insert(errorTitleKey(code));
        keys.insert(errorMessageKey(code));
    }
    // Errors made by bankPage go through the overloads that take a whole CoreError, which the loop
    // over plain codes does not reach.
    const CoreError bankPage = CoreError::bankPage(CoreErrorCode::NetworkError, {});
    keys.insert(errorTitleKey(bankPage));
    keys.insert(errorMessageKey(bankPage));
    // Written out by hand, so a further action type is checked only once it is listed here.
    for (const ActionType action : {ActionType::Sale, ActionType::Auth, ActionType::Tokenize, ActionType::Verify}) {
        keys.insert(std::string(initialLoadingTitleKey(action)));
    }
    for (const auto& [validator, key] : tazu::core::CustomerFieldsMapper::kErrorMessageKeys) keys.insert(std::string(key));
    keys.insert(std::string(tazu::core::CustomerFieldsMapper::kGeneralErrorMessageKey));
    return keys;
}

TEST(TextKeys, EveryKeyTheScreensUseHasABuiltInEnglishText) {
    const auto literal = literalKeysInSources();
    // The scan itself works: keys named in QML and in C++ are among what it found.
    for (const char* known : {"title_loading_screen", "message_page_load_failed", "button_done", "cancel_label"}) {
        EXPECT_TRUE(literal.count(known)) << known;
    }
    std::set<std::string> keys = builtKeys();
    keys.insert(literal.begin(), literal.end());
    for (const auto& key : keys) {
        const std::string text = sdkBundle().localizedString(key, {});
        // A key that comes back unchanged is taken as the sign that no text exists, so a text
        // identical to its key would fail too.
        EXPECT_NE(text, key) << "no built-in text for " << key;
        EXPECT_FALSE(text.empty()) << key;
    }
}

}  // namespace
}  // namespace mobileSDK_UI
