// The session's state as a screen's registration hands it in: the signed-in
// player's record, answered on each use (it comes with the player's load and
// goes with a log-out).
#pragma once

#include "ui/kit/services.h"

namespace Model {
class PlayerData;
}

namespace ui::kit {

// The session's player while one is loaded; null otherwise.
Source<Model::PlayerData> SessionPlayer();

}  // namespace ui::kit
