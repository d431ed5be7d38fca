// Header-only; kept so the library always has at least one translation unit.
#include "TazuCore/utils/OrderedMap.h"
