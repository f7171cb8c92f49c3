// Lives in the content layer, where shop item definitions build records of
// the backend's documents too.
#pragma once

#include "content/shop/instance_data.h"
