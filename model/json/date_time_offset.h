// Lives in the content layer, where shop item definitions build records of
// the backend's documents too.
#pragma once

#include "content/shop/date_time_offset.h"
