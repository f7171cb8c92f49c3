// `ServerTimeUtils`: the time left until a date, measured against the server
// clock (see server_now.h), so that a wrong or changed device clock changes
// no countdown once the server's time is known.
#pragma once

#include "core/time/date_time.h"

namespace ServerTimeUtils {

// Seconds from the server's current UTC time to `date`, with fraction;
// negative once the date has passed. The two are subtracted as clock values,
// so `date` must hold UTC.
double SecondsUntil(const DateTime& date);

}  // namespace ServerTimeUtils
