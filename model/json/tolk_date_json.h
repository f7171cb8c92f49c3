// JSON form of the shared date value TolkDate, as season and tournament
// replies carry it: its calendar fields, flags and epoch time.
#pragma once

#include "core/time/tolk_date.h"
#include "sim/json/json_declare.h"

RAID_JSON_DECLARE(TolkDate)
