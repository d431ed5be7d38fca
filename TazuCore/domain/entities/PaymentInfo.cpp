/*
 * Holds one payment's parameters and renders them as the text to be signed. The constructor moves
 * its arguments into the members, and create passes only the four required ones.
 * getParamsForSignature reads the members at the moment of the call, collects key and value pairs,
 * sorts them by key and appends the 3-D Secure items as a separately sorted tail. A text built
 * earlier does not follow later changes to the optional members.
 */
#include "TazuCore/domain/entities/PaymentInfo.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace tazu::core {

namespace {

// The signing server orders texts by UTF-16 code units. Byte order of UTF-8 agrees with that
// except that U+E000..U+FFFF (lead bytes EE, EF) must sort after the supplementary planes
// (lead bytes F0..F4), which UTF-16 writes as lower surrogates.
int utf16Rank(char c) {
    // Plain char may be signed; without the cast a byte such as 0xEE could turn negative and miss
    // the test below.
    const auto b = static_cast<unsigned char>(c);
    // U+FF01 starts with EF and ranks 0x1EF, above the F0 that starts U+1F600. Continuation bytes
    // are 80..BF, so only lead bytes are moved.
    return (b == 0xEE || b == 0xEF) ? b + 0x100 : b;
}

bool utf16Less(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return utf16Rank(x) < utf16Rank(y); });
}

bool isPresentText(const std::optional<std::string>& value) { return value && !value->empty(); }

}  // namespace

PaymentInfo::PaymentInfo(std::int32_t projectId, std::string paymentId, std::int64_t paymentAmount,
                         std::string paymentCurrency, std::optional<std::string> paymentDescription,
                         std::optional<std::string> customerId, std::optional<std::string> regionCode,
                         std::optional<std::string> token, std::optional<std::string> languageCode,
                         std::optional<std::string> receiptData, std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo,
                         bool hideSavedWallets, std::optional<std::string> forcePaymentMethod,
                         std::optional<std::string> signature, SignatureKeys signatureKeys)
    : projectId(projectId),
      paymentId(std::move(paymentId)),
      paymentAmount(paymentAmount),
      paymentCurrency(std::move(paymentCurrency)),
      paymentDescription(std::move(paymentDescription)),
      customerId(std::move(customerId)),
      regionCode(std::move(regionCode)),
      token(std::move(token)),
      languageCode(std::move(languageCode)),
      receiptData(std::move(receiptData)),
      threeDSecureInfo(std::move(threeDSecureInfo)),
      hideSavedWallets(hideSavedWallets),
      forcePaymentMethod(std::move(forcePaymentMethod)),
      signature(std::move(signature)),
      signatureKeys_(std::move(signatureKeys)) {}

std::shared_ptr<PaymentInfo> PaymentInfo::create(std::int32_t projectId, std::string paymentId,
                                                 std::int64_t paymentAmount, std::string paymentCurrency) {
    return std::make_shared<PaymentInfo>(projectId, std::move(paymentId), paymentAmount, std::move(paymentCurrency));
}

// receiptData and signature take no part in the text. Project 7, payment "A", 100 and "USD" with
// nothing else set give
// "hide_saved_wallets:0;payment_amount:100;payment_currency:USD;payment_id:A;project_id:7".
std::string PaymentInfo::getParamsForSignature() const {
    const SignatureKeys& keys = signatureKeys_;
    // Keys are views into signatureKeys_, which outlives this list; values are copies.
    std::vector<std::pair<std::string_view, std::string>> entries;
    entries.emplace_back(keys.projectId, std::to_string(projectId));
    // An empty payment id is left out, while the currency below is signed even when empty.
    if (!paymentId.empty()) entries.emplace_back(keys.paymentId, paymentId);
    entries.emplace_back(keys.paymentAmount, std::to_string(paymentAmount));
    if (isPresentText(paymentDescription)) entries.emplace_back(keys.paymentDescription, *paymentDescription);
    entries.emplace_back(keys.paymentCurrency, paymentCurrency);
    if (isPresentText(customerId)) entries.emplace_back(keys.customerId, *customerId);
    if (isPresentText(regionCode)) entries.emplace_back(keys.regionCode, *regionCode);
    if (isPresentText(token)) entries.emplace_back(keys.tokenCode, *token);
    if (isPresentText(languageCode)) entries.emplace_back(keys.languageCode, *languageCode);
    // Unlike the other texts, an empty forced method is present and signed.
    if (forcePaymentMethod) entries.emplace_back(keys.forcePaymentMethodCode, *forcePaymentMethod);
    entries.emplace_back(keys.hideSaveWalletsCode, hideSavedWallets ? "1" : "0");

    // Keys read from a serial form may coincide; the stable sort then keeps such entries in the
    // order they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return utf16Less(a.first, b.first); });

    // Values go in as they are, ":" and ";" included: the signing server builds the same text.
    std::string text;
    for (const auto& [key, value] : entries) {
        text.append(key).append(":").append(value).append(";");
    }
    // Appended after the sort, so these items stay last whatever the key texts are.
    if (threeDSecureInfo) {
        std::vector<std::string> items = threeDSecureInfo->getParamsForSignature();
        // All items get the same prefix, so sorting them without it gives the same order.
        std::stable_sort(items.begin(), items.end(), utf16Less);
        for (const auto& item : items) text.append("secure_info:").append(item).append(";");
    }
    // Drops the ";" left after the last entry.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace tazu::core
