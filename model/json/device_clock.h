// Lives in the content layer, where shop item definitions build records of
// the backend's documents too.
#pragma once

#include "content/shop/device_clock.h"
