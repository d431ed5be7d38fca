#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/contract/TranslationWithLink.h"

namespace mobileSDK_UI {

// One policy link of the footer: the provider's message, or the fallback text when it sent none,
// and the first link's address, when there is one.
struct PolicyLink {
    std::string text;
    std::optional<std::string> url;

    friend bool operator==(const PolicyLink&, const PolicyLink&) = default;
};

PolicyLink policyLink(const std::shared_ptr<const TranslationWithLink>& translation, std::string fallbackText);

// The policy footer's texts, looked up from the provider's translations at each read, and its
// two taps. A tap opens the first link of its text, and only an http or https address; anything
// else does nothing.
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
