#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// The policy footer's two texts, from the provider's translations (the key itself when it sent
// none), and its two taps: each opens the first link of its text, http or https only; a text
// without a usable link does nothing.
class PolicyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString privacyPolicyText READ privacyPolicyText CONSTANT)
    Q_PROPERTY(QString cookiePolicyText READ cookiePolicyText CONSTANT)

public:
    using QObject::QObject;

    QString privacyPolicyText() const;
    QString cookiePolicyText() const;

    // True when a link was opened.
    Q_INVOKABLE bool openPrivacyPolicy() const;
    Q_INVOKABLE bool openCookiePolicy() const;
};

}  // namespace mobileSDK_UI
