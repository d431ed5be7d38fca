#include "mobileSDK_UI/fields/Characters.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace mobileSDK_UI {
namespace {

// Below U+0300 (where combining marks start), without surrogates and CR, every UTF-16 unit is a
// character of its own; digits and Latin names stay on this fast path.
bool isOneUnitPerCharacter(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() < 0x300 && unit != u'\r'; });
}

}  // namespace

std::vector<QStringView> characters(QStringView text) {
    std::vector<QStringView> result;
    if (isOneUnitPerCharacter(text)) {
        result.reserve(static_cast<std::size_t>(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) result.push_back(text.mid(i, 1));
        return result;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        result.push_back(text.mid(start, end - start));
        start = end;
    }
    return result;
}

qsizetype characterCount(QStringView text) {
    if (isOneUnitPerCharacter(text)) return text.size();
    return static_cast<qsizetype>(characters(text).size());
}

bool isAsciiDigit(QStringView character) {
    return character.size() == 1 && character.front() >= u'0' && character.front() <= u'9';
}

bool isNameCharacter(QStringView character) {
    if (character.isEmpty()) return false;
    if (character.size() == 1 && QStringView(u" .-'").contains(character.front())) return true;
    // The base of the cluster decides; marks that follow it belong to the letter.
    const auto codePoints = character.toUcs4();
    return QChar::isLetter(codePoints.front());
}

bool acceptsEveryCharacter(QStringView) { return true; }

}  // namespace mobileSDK_UI
