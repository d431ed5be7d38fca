/*
 * Builds the endpoint paths of a session by putting the lower-case version segment in front of
 * fixed tails. The work happens once, in the constructor, and the results are const strings that
 * readers can share without locking.
 */
#include "TazuCore/data/source/network/ApiEndpoints.h"

namespace tazu::core {
namespace {

// Gives the leading slash and the version name in lower case, without a trailing slash: V2 becomes
// "/v2".
std::string versionSegment(ApiVersion version) {
    std::string segment = "/";
    // Shifts only the letters A to Z, independent of the locale: 'V' becomes 'v', while the digit
    // '2' passes unchanged.
    for (char c : name(version)) segment.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return segment;
}

}  // namespace

// The members are const, so they can be set only in this list. With V2, init becomes "/v2/init";
// each tail brings its own slash.
ApiEndpoints::ApiEndpoints(ApiVersion version)
    : init(versionSegment(version) + "/init"),
      status(versionSegment(version) + "/status"),
      clarification(versionSegment(version) + "/clarification"),
      customerAccountDelete(versionSegment(version) + "/customer/account-delete"),
      analyticsErrorEvent(versionSegment(version) + "/analytics/error-event"),
      cardSale(versionSegment(version) + "/card/sale"),
      cardSaleSaved(versionSegment(version) + "/card/sale-saved"),
      cardVerify(versionSegment(version) + "/card/verify"),
      cardTokenize(versionSegment(version) + "/card/tokenize"),
      cardSaleToken(versionSegment(version) + "/card/sale-token"),
      cardAuth(versionSegment(version) + "/card/auth"),
      cardAuthSaved(versionSegment(version) + "/card/auth-saved"),
      cardAuthToken(versionSegment(version) + "/card/auth-token"),
      googlePaySale(versionSegment(version) + "/google-pay/sale"),
      googlePayAuth(versionSegment(version) + "/google-pay/auth"),
      googlePayVerify(versionSegment(version) + "/google-pay/verify"),
      applePaySale(versionSegment(version) + "/apple-pay/sale"),
      applePayAuth(versionSegment(version) + "/apple-pay/auth"),
      applePayVerify(versionSegment(version) + "/apple-pay/verify"),
      processNotification(versionSegment(version) + "/process/notification") {}

}  // namespace tazu::core
