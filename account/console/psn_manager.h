// `PSNManager`: the place of the PlayStation Network connection in the
// log-in scene. No console client exists here, so it holds nothing and
// does nothing.
#pragma once

#include "engine/core/component.h"

namespace account {

class PSNManager : public engine::Component {};

}  // namespace account
