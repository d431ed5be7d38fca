#pragma once

#include "TazuCore/data/source/network/entities/recurrent/ApiRecurrentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"

namespace tazu::core {

// The session's recurrent data as the "recurring" object of a pay request; every value is
// copied unchanged, and "register" is always sent.
class ApiRecurrentInfoMapper {
public:
    ApiRecurrentInfo transform(const RecurrentInfo& info) const;
};

}  // namespace tazu::core
