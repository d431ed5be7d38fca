#pragma once

#include <memory>

#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfoSchedule.h"
#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// Serial forms of RecurrentInfo and its schedule items: the field names as keys, every one
// optional. An absent "register" reads as true; a writer that leaves defaults out writes it only
// when false. Pay requests send the snake_case "recurring" record instead.

struct RecurrentInfoScheduleSerial : json::SerialOf<RecurrentInfoSchedule> {
    using SerialOf::SerialOf;

    static constexpr auto jsonSpec() {
        using R = RecurrentInfoScheduleSerial;
        return json::record<R>("com.corvanel.tazu.core.domain.entities.RecurrentInfoSchedule",
                               json::key<&R::date>("date"), json::key<&R::amount>("amount"));
    }
};

struct RecurrentInfoSerial : json::SerialOf<RecurrentInfo> {
    using SerialOf::SerialOf;

    using ScheduleCodec =
        json::ListCodec<std::shared_ptr<const RecurrentInfoSchedule>, json::SharedRecord<RecurrentInfoScheduleSerial>>;

    static constexpr auto jsonSpec() {
        using R = RecurrentInfoSerial;
        return json::record<R>(
            "com.corvanel.tazu.core.domain.entities.RecurrentInfo", json::key<&R::register_>("register"),
            json::key<&R::type>("type"), json::key<&R::expiryDay>("expiryDay"),
            json::key<&R::expiryMonth>("expiryMonth"), json::key<&R::expiryYear>("expiryYear"),
            json::key<&R::period>("period"), json::key<&R::interval>("interval"), json::key<&R::time>("time"),
            json::key<&R::startDate>("startDate"), json::key<&R::scheduledPaymentID>("scheduledPaymentID"),
            json::key<&R::amount>("amount"), json::key<&R::schedule>("schedule").codec<ScheduleCodec>());
    }
};

}  // namespace tazu::core
