// What a claimed battle pass reward does on the client once the backend has
// granted it: a skin starts its cutscene and joins the account, currencies
// fly from the slot into the balance, chests leave for the treasure room,
// and the other kinds show `otherText` on the menus' banner. Also the one
// warning popup every failed battle pass request shows.
#pragma once

#include <string>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/vector_math.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace Model {
class QXBattlePassReward;
}

namespace shell {
class TreasureRoomHelperManager;
}

namespace ui {
class AnimatedFlyingItemsManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;

// What a claimed reward and a failed request use of the rest of the game,
// handed to the slots that claim by the battle pass screen's registration.
struct BattlepassClaimServices : ui::kit::Services<BattlepassClaimServices> {
  // The warning of a failed request.
  ui::PopupsManager* m_Popups = nullptr;
  // A claimed skin's cutscene and the banner naming the other kinds, while
  // the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // A claimed currency's flight into the balance.
  ui::AnimatedFlyingItemsManager* m_Flights = nullptr;
  // The chests a claim sends to the treasure room.
  shell::TreasureRoomHelperManager* m_TreasureRoom = nullptr;
  // The pass's pictures, released before the treasure room opens.
  MemoryManager* m_Memory = nullptr;
};

void ApplyClaimedReward(const BattlepassClaimServices& services, const Model::QXBattlePassReward& reward,
                        engine::Vec3 from, const std::string& otherText);

// "POPUPS/TID_TEXT_WARNING": "INFO/TID_SOMETHING_OCURRED", a blank and the
// code's error text, with one closing button; nothing without popups.
void ShowBattlepassWarning(ui::PopupsManager* popups, BackendResponseCode code);

// Releases the pictures of the current battle pass; nothing without a
// memory manager.
void UnloadBattlepassAssets(MemoryManager* memory);

}  // namespace menus
