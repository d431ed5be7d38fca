#include "TazuCore/domain/entities/threeDSecure/Threeds2Redirect.h"

#include <utility>

#include "TazuCore/domain/entities/payment/RecordText.h"
#include "TazuCore/utils/Hash.h"

namespace tazu::core {
namespace {

// Keys are unique in an OrderedMap, so equal sizes plus every pair found make equal contents.
bool sameEntries(const Threeds2Redirect::Params& a, const Threeds2Redirect::Params& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const std::string* other = b.get(key);
        if (other == nullptr || *other != value) return false;
    }
    return true;
}

bool sameParams(const std::optional<Threeds2Redirect::Params>& a, const std::optional<Threeds2Redirect::Params>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return sameEntries(*a, *b);
}

}  // namespace

Threeds2Redirect::Threeds2Redirect(std::string url, std::optional<Params> params, std::optional<std::string> returnUrl)
    : url(std::move(url)), params(std::move(params)), returnUrl(std::move(returnUrl)) {}

bool Threeds2Redirect::operator==(const Threeds2Redirect& other) const {
    return url == other.url && sameParams(params, other.params) && returnUrl == other.returnUrl;
}

// The map hash adds its pairs' hashes, so it does not depend on their order either. The map's
// hash is taken here because hashing::of for an optional cannot see the map overload, which
// is declared after it.
std::int32_t Threeds2Redirect::hashCode() const {
    const std::int32_t paramsHash = params ? hashing::of(*params) : 0;
    return hashing::combine(url, paramsHash, returnUrl);
}

std::string Threeds2Redirect::toString() const {
    return "Threeds2Redirect(url=" + url + ", params=" + recordText::orNull(params) +
           ", returnUrl=" + recordText::orNull(returnUrl) + ")";
}

}  // namespace tazu::core
