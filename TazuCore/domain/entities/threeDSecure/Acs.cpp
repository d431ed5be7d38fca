/*
 * Holds the 3-D Secure form data and decides whether it is complete and whether it is new compared
 * with the previous data.
 */
#include "TazuCore/domain/entities/threeDSecure/Acs.h"

#include <utility>

namespace tazu::core {
namespace {

bool presentAndNotEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

Acs::Acs(std::optional<std::string> paReq, std::optional<std::string> acsUrl, std::optional<std::string> md,
         std::optional<std::string> termUrl)
    : paReq(std::move(paReq)), acsUrl(std::move(acsUrl)), md(std::move(md)), termUrl(std::move(termUrl)) {}

bool Acs::hasPageData() const {
    return presentAndNotEmpty(paReq) && presentAndNotEmpty(md) && presentAndNotEmpty(termUrl) &&
           presentAndNotEmpty(acsUrl);
}

bool Acs::isNewAfter(const Acs* previous, bool cascadingWithRedirect) const {
    // A lasting absent value lets the references below bind without copying, whether or not
    // `previous` exists.
    static const std::optional<std::string> none;
    const auto& lastAcsUrl = previous ? previous->acsUrl : none;
    const auto& lastTermUrl = previous ? previous->termUrl : none;
    const auto& lastMd = previous ? previous->md : none;
    const auto& lastPaReq = previous ? previous->paReq : none;
    // With `previous` null, "differs" means "is present": data without `md` is never new, while an
    // empty `md` counts as different from an absent one.
    return acsUrl != lastAcsUrl && (termUrl != lastTermUrl || cascadingWithRedirect) && md != lastMd &&
           paReq != lastPaReq;
}

}  // namespace tazu::core
