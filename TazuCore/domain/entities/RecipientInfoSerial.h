#pragma once

#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// The serial form of RecipientInfo: the field names as keys, every one optional; only present
// values are written. Pay requests send the snake_case "recipient" record instead.
struct RecipientInfoSerial : json::SerialOf<RecipientInfo> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = RecipientInfoSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.RecipientInfo",
                               json::key<&R::walletOwner>("walletOwner"), json::key<&R::walletId>("walletId"),
                               json::key<&R::country>("country"), json::key<&R::pan>("pan").secret(),
                               json::key<&R::cardHolder>("cardHolder"), json::key<&R::address>("address"),
                               json::key<&R::city>("city"), json::key<&R::stateCode>("stateCode"),
                               json::key<&R::firstName>("firstName"), json::key<&R::lastName>("lastName"));
    }
};

}  // namespace tazu::core
