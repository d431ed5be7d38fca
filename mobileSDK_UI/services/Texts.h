#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// The text lookups for QML, always against the SDK's own bundle. Each call looks the text up
// afresh; bind `text:` to a call where the text is shown.
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString getString(const QString& key) const;
    // `variant` undefined or null means no variant.
    Q_INVOKABLE QString getOverriddenString(const QString& key, const QVariant& variant) const;
    // See breakingOnlyAtDots and breakingAtSeparators below.
    Q_INVOKABLE QString breakingOnlyAtDots(const QString& text, const QFont& font, qreal lineWidth) const;
    Q_INVOKABLE QString breakingAtSeparators(const QString& text, const QFont& font, qreal lineWidth) const;
};

// Both below are for the eye only: a screen reader is given the text as it is. A line of
// `lineWidth` in `font` is what the text is drawn in; Qt breaks a run that fits no line anywhere,
// so only a run between two of the places allowed here that is wider than a line breaks inside.

// `text` for display in which a host name (any run of letters, digits, hyphens and dots) breaks
// across lines only after one of its dots: its hyphens become non-breaking hyphens, and a
// zero-width space follows each dot inside it. A label (the part between two dots) wider than a
// line may break after its hyphens too. Spaces and a lone dash still break.
QString breakingOnlyAtDots(const QString& text, const QFont& font, qreal lineWidth);

// `text` for display in which a word wider than a line (an id on a narrow phone) breaks only
// after its separators, `_`, `-` and `.`: a zero-width space follows each inside the word.
// Words that fit a line are left as they are.
QString breakingAtSeparators(const QString& text, const QFont& font, qreal lineWidth);

}  // namespace mobileSDK_UI
