#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
