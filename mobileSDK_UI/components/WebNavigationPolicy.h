#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// What the web view lets a page do. 3-D Secure and payment pages take card data and codes, so a
// page may only go to https addresses; anything else is refused and reported to the owner. The
// view's own loads (the empty page it starts from, a page given as text over an https base) are
// the exception. Whatever a page starts, new windows included, is judged as the page's own.
class WebNavigationPolicy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Decision { Accept, Refuse, Intercept };
    Q_ENUM(Decision)

    using QObject::QObject;

    // An address the view may be handed to load, or the base of a page given as text: https with
    // a host. Checked before the engine sees it, since a `javascript:` address would run at once.
    Q_INVOKABLE static bool isPageAddress(const QUrl& url);

    // `byView`: the view itself starts this load (a typed navigation, which no page can make, and
    // which the view makes only for an address or text that passed `isPageAddress`).
    static bool isAllowed(const QUrl& url, bool byView);

    // Accept an allowed address unless the owner stops there (`intercepted`: the owner's return
    // address, which the view reports instead of loading); refuse the rest.
    Q_INVOKABLE static mobileSDK_UI::WebNavigationPolicy::Decision decide(const QUrl& url, bool byView,
                                                                          bool intercepted);
};

}  // namespace mobileSDK_UI
