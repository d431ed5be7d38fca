/*
 * Each record describes its JSON form in a constexpr jsonSpec that lists its keys and, where it
 * has one, its direct base. Reading, writing, equality, hashing and the text form all follow that
 * list, so a member left out of it takes no part in them. The macro at the end of a record selects
 * value or identity comparison. The tests compare exact output, so the order of keys here is part
 * of what they check.
 */
#pragma once

// Small records that use every property kind of the codec framework, shared by the JSON tests
// and the reader's fuzz target.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TazuCore/data/source/network/entities/base/ApiBaseCard.h"
#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core::sample {

enum class Colour { Red, DarkBlue };
// EnumByName gets its entries from this array, so a new entry has to be added here as well as to
// the enum.
inline constexpr std::array<Colour, 2> kAllColour{Colour::Red, Colour::DarkBlue};
// Anything other than Red is named DARK_BLUE, so a third entry would need its own branch.
inline std::string_view name(Colour c) { return c == Colour::Red ? "RED" : "DARK_BLUE"; }

// Tests fill this record with braces, as in {"c", 3}, so swapping the two members would break
// them. The order in jsonSpec separately sets the order of writing, hashing and printing.
struct SampleItem {
    std::optional<std::string> code;
    std::optional<std::int32_t> size;

    static constexpr auto jsonSpec() {
        using R = SampleItem;
        return json::record<R>("com.corvanel.tazu.core.sample.SampleItem", json::key<&R::code>("code"),
                               json::key<&R::size>("size"));
    }
    TAZU_JSON_VALUE_RECORD(SampleItem)
};

// Same properties as SampleItem, another record class.
struct OtherItem {
    std::optional<std::string> code;
    std::optional<std::int32_t> size;

    static constexpr auto jsonSpec() {
        using R = OtherItem;
        return json::record<R>("com.corvanel.tazu.core.sample.OtherItem", json::key<&R::code>("code"),
                               json::key<&R::size>("size"));
    }
    TAZU_JSON_VALUE_RECORD(OtherItem)
};

struct SampleCard : ApiBaseCard {
    std::optional<std::string> pan;
    std::optional<std::string> cardHolder;
    std::optional<std::int32_t> year;

    // Declaring the constructor below removes the implicit default one, which is needed to make an
    // empty card.
    SampleCard() = default;
    // cvv goes to the base, which owns it. In the initialisers the name inside the parentheses is
    // the parameter, not the member.
    SampleCard(std::optional<std::string> cvv, std::optional<std::string> pan, std::optional<std::string> cardHolder,
               std::optional<std::int32_t> year)
        : ApiBaseCard(std::move(cvv)), pan(std::move(pan)), cardHolder(std::move(cardHolder)), year(year) {}

    static constexpr auto jsonSpec() {
        using R = SampleCard;
        // With two names, the first appears in the text form and the second is the wire key.
        // secret() masks the value in the text form only; the written JSON still carries it in
        // full.
        return json::record<R, ApiBaseCard>("com.corvanel.tazu.core.sample.SampleCard",
                                            json::key<&R::pan>("pan").secret(),
                                            json::key<&R::cardHolder>("cardHolder", "card_holder").secret(),
                                            json::key<&R::year>("year"));
    }
    TAZU_JSON_VALUE_RECORD(SampleCard)
};

// A request with every property kind.
struct SampleRequest : ApiBaseRequest {
    std::optional<std::string> text;
    std::optional<std::int32_t> small;
    std::optional<std::int64_t> big;
    std::optional<bool> flag;
    std::optional<std::vector<std::string>> tags;
    std::optional<SampleItem> item;
    std::optional<std::vector<SampleItem>> items;
    std::optional<OrderedMap<std::string, std::string>> labels;
    std::optional<OrderedMap<std::string, SampleItem>> itemsById;
    std::optional<OrderedMap<std::string, nlohmann::ordered_json>> customer;
    // Holds any JSON value, though a null for the key itself reads as absent. Nulls deeper inside
    // are kept, as in {"b":[1,null]}.
    std::optional<nlohmann::ordered_json> extra;
    std::optional<SampleCard> card;
    // Read and written by entry name through the codec set in jsonSpec. The match is exact, so
    // "RED" is accepted and "red" is an error.
    std::optional<Colour> colour;

    static constexpr auto jsonSpec() {
        using R = SampleRequest;
        return json::record<R, ApiBaseRequest>(
            "com.corvanel.tazu.core.sample.SampleRequest", json::key<&R::text>("text"),
            json::key<&R::small>("small"), json::key<&R::big>("big"), json::key<&R::flag>("flag"),
            json::key<&R::tags>("tags"), json::key<&R::item>("item"), json::key<&R::items>("items"),
            json::key<&R::labels>("labels"), json::key<&R::itemsById>("itemsById", "items_by_id"),
            json::key<&R::customer>("customer"), json::key<&R::extra>("extra"), json::key<&R::card>("card"),
            json::key<&R::colour>("colour").codec<json::EnumByName<kAllColour>>());
    }
    TAZU_JSON_VALUE_RECORD(SampleRequest)
};

// Two levels of bases, as the sale requests have.
struct SampleSaleBase : ApiBaseRequest {
    std::optional<std::string> paymentId;

    static constexpr auto jsonSpec() {
        using R = SampleSaleBase;
        return json::record<R, ApiBaseRequest>("com.corvanel.tazu.core.sample.SampleSaleBase",
                                               json::key<&R::paymentId>("paymentId", "payment_id"));
    }
};

struct SampleSaleRequest : SampleSaleBase {
    std::optional<SampleCard> card;

    static constexpr auto jsonSpec() {
        using R = SampleSaleRequest;
        // Only the direct base is named. Its own spec leads on to the request base, which gives
        // the written order sid, payment_id, card.
        return json::record<R, SampleSaleBase>("com.corvanel.tazu.core.sample.SampleSaleRequest",
                                               json::key<&R::card>("card"));
    }
    TAZU_JSON_VALUE_RECORD(SampleSaleRequest)
};

// An answer with a required nullable key ("sid") and a nested record with a non-nullable one.
struct SampleField {
    // A plain string cannot be absent, so null is an error, and required() makes a missing key one
    // too.
    std::string name;
    std::optional<std::string> hint;
    // A missing key leaves this 0, and being non-optional it is then always written.
    std::int64_t sum = 0;

    static constexpr auto jsonSpec() {
        using R = SampleField;
        return json::record<R>("com.corvanel.tazu.core.sample.SampleField", json::key<&R::name>("name").required(),
                               json::key<&R::hint>("hint"), json::key<&R::sum>("sum"));
    }
    TAZU_JSON_VALUE_RECORD(SampleField)
};

struct SampleResponse : ApiBaseResponse {
    std::optional<std::string> sid;
    std::optional<std::vector<SampleField>> fields;
    std::optional<SampleItem> item;

    static constexpr auto jsonSpec() {
        using R = SampleResponse;
        // The base's status and errors are written ahead of these keys but take no part in
        // equality, while this sid does.
        return json::record<R, ApiBaseResponse>("com.corvanel.tazu.core.sample.SampleResponse",
                                                json::key<&R::sid>("sid").required().secret(),
                                                json::key<&R::fields>("fields"), json::key<&R::item>("item"));
    }
    TAZU_JSON_VALUE_RECORD(SampleResponse)
};

// An answer without own properties: identity equality.
struct SampleEmptyResponse : ApiBaseResponse {
    static constexpr auto jsonSpec() {
        return json::record<SampleEmptyResponse, ApiBaseResponse>("com.corvanel.tazu.core.sample.SampleEmptyResponse");
    }
    TAZU_JSON_IDENTITY_RECORD(SampleEmptyResponse)
};

// A derived default: "kind" follows "method" unless it came itself.
struct SampleDerived {
    std::optional<std::string> method;
    std::string kind = "NONE";

    // Tests whether the key was read, not what it holds: {kind:NONE,method:card} keeps NONE, while
    // {method:card} gives FROM_METHOD. It must run after all keys are in, since method may follow
    // kind in the input.
    void jsonAfterRead(const json::KeysSeen& seen) {
        if (!seen.has("kind")) kind = method ? "FROM_METHOD" : "NONE";
    }

    static constexpr auto jsonSpec() {
        using R = SampleDerived;
        return json::record<R>("com.corvanel.tazu.core.sample.SampleDerived", json::key<&R::method>("method"),
                               json::key<&R::kind>("kind"));
    }
    TAZU_JSON_VALUE_RECORD(SampleDerived)
};

}  // namespace tazu::core::sample
