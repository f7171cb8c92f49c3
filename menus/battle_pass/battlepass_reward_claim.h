// What a claimed battle pass reward does on the client once the backend has
// granted it: a skin starts its cutscene and joins the account, currencies
// fly from the slot into the balance, chests leave for the treasure room,
// and the other kinds show `otherText` on the menus' banner. Also the one
// warning popup every failed battle pass request shows.
#pragma once

#include <string>

#include "core/errors/backend_response_code.h"
#include "engine/core/vector_math.h"

namespace engine {
class Engine;
}

namespace Model {
class QXBattlePassReward;
}

namespace menus {

void ApplyClaimedReward(engine::Engine& engine, const Model::QXBattlePassReward& reward, engine::Vec3 from,
                        const std::string& otherText);

// "POPUPS/TID_TEXT_WARNING": "INFO/TID_SOMETHING_OCURRED", a blank and the
// code's error text, with one closing button.
void ShowBattlepassWarning(engine::Engine& engine, BackendResponseCode code);

// Releases the pictures of the current battle pass.
void UnloadBattlepassAssets(engine::Engine& engine);

}  // namespace menus
