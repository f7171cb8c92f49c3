// The results room's popups of the match search and the match's end: their
// layouts registered for their kinds on the persistent root.
#pragma once

#include "engine/core/object.h"

namespace fight {

void RegisterResultPopups(engine::Object& root);

}  // namespace fight
