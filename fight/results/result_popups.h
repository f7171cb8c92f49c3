// The results room's popups of the match search and the match's end, their
// layouts registered for their kinds on the persistent root. The rooms
// before it open them by kind: `search_popups.h` (the search) and
// `match_end_popup.h` (the fight controller).
#pragma once

#include "engine/core/object.h"

namespace fight {

void RegisterResultPopups(engine::Object& root);

}  // namespace fight
