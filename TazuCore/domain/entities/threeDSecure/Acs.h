#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

// Version-1 3-D Secure form data of a payment: the form "MD", "TermUrl", "PaReq" is posted to
// `acsUrl`, and `termUrl` is where the issuer sends the customer back.
class Acs {
public:
    explicit Acs(std::optional<std::string> paReq = std::nullopt, std::optional<std::string> acsUrl = std::nullopt,
                 std::optional<std::string> md = std::nullopt, std::optional<std::string> termUrl = std::nullopt);

    const std::optional<std::string> paReq;
    const std::optional<std::string> acsUrl;
    const std::optional<std::string> md;
    const std::optional<std::string> termUrl;

    // All four values present and non-empty: only then can the form be posted and a page built.
    bool hasPageData() const;

    // Whether these data ask for a new version-1 step compared with the previous status answer's
    // (`previous` null when that answer had none; an absent value equals only an absent one):
    // `acsUrl`, `md` and `paReq` all differ, and `termUrl` differs too unless the payment
    // cascades with a redirect.
    bool isNewAfter(const Acs* previous, bool cascadingWithRedirect) const;
};

}  // namespace tazu::core
