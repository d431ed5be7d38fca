#pragma once

#include <QStringView>
#include <functional>
#include <vector>

namespace mobileSDK_UI {

// Texts in the inputs are counted and compared by user-perceived character (grapheme cluster),
// not by UTF-16 unit: an accented letter typed as two code points, or a letter outside the basic
// plane, is one character.
std::vector<QStringView> characters(QStringView text);
qsizetype characterCount(QStringView text);

// Which typed or pasted characters an input accepts.
using CharacterFilter = std::function<bool(QStringView character)>;

// Exactly "0" to "9"; digits of other scripts are refused.
bool isAsciiDigit(QStringView character);
// A letter of any script, or one of " .-'".
bool isNameCharacter(QStringView character);
bool acceptsEveryCharacter(QStringView character);

}  // namespace mobileSDK_UI
