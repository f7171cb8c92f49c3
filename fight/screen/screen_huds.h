// `ScreenHuds`: the fight screen's character HUDs and match information.
// It binds the HUDs to the battle's views of the stage's characters, keeps
// their lives and kill counters and the powers chosen on them, and shows
// the priority token, the prediction button, the score and raid gold, and
// the souls of dropped chests flying to the score viewer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vector_math.h"
#include "fight/screen/screen_part.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace Raid {
class SimulatorStateSnapshot;
}

namespace fight {

class HudCharacterView;

class ScreenHuds : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  // ---- the character HUDs ----
  void SetupCharacterHUDs(const std::vector<fight::HudCharacterView*>& players,
                          const std::vector<fight::HudCharacterView*>& enemies);
  // Binds the HUDs to the battle's views of the stage's characters, in the
  // stage's order: the first player's to the player HUDs, the others'
  // (whose views take their health) to the enemy HUDs. A view whose
  // character is not on the stage takes none.
  void LinkCharacterHUDs(const Raid::CharacterList& stage);
  void UpdatePlayerLivesCounters(const Raid::SimulatorStateSnapshot& snapshot);
  void RecalculateHUDsPositions();
  void UpdatePowers(bool localSide);

  // ---- match information ----
  void UpdateSpeedToken(bool isFirst, bool force);
  void ShowPredictionButton(bool show);
  void UpdateScore(int score);
  void UpdateGold(int gold);
  // A chest's soul flies from the world point to the drop target; a chest
  // id without a definition makes none.
  void SpawnDrop(const std::string& chestId, engine::Vec3 worldPosition);
  void DropReachTarget(Raid::RarityType rarity);
};

}  // namespace fight
