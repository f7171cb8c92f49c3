/*
 * Wraps a function's address as a Source, so the player is looked up at each call and not when the
 * source is made.
 */
#include "ui/kit/session_sources.h"

#include "net/session/session_access.h"

namespace ui::kit {

Source<Model::PlayerData> SessionPlayer() { return &GameUtils::GetPlayerData; }

}  // namespace ui::kit
