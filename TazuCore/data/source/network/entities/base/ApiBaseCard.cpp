#include "TazuCore/data/source/network/entities/base/ApiBaseCard.h"
