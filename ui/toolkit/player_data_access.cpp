/*
 * Casts the current player view to the full record, giving null when it is absent or of another
 * type.
 */
#include "ui/toolkit/player_data_access.h"

#include "core/utils/manager_access.h"
#include "model/player/player_data.h"

namespace ui {

const Model::PlayerData* CurrentPlayerData() {
  return dynamic_cast<const Model::PlayerData*>(GameUtils::GetPlayerView());
}

}  // namespace ui
