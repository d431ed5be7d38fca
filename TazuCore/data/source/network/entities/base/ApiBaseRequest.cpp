#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
