// `SummaryFixture`: the summary tab's test bench: the HUD bench (sample
// content, canvas, recording slots, desktop device) with a gameplay scene
// whose controller holds a character manager and a playback showing one
// snapshot, the tab built by its own layout (hidden), the recording perk
// widgets registered and the two detail popups recorded. Characters join
// the snapshot and the manager's views through `Ally`, `Foe` and
// `NextStage`.
#pragma once

#include <memory>
#include <string>

#include "fight/hud/tab_summary_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/hud_fixture.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight_testing {

class SummaryFixture : public HudFixture {
 protected:
  // The match type is that of the controller's simulator and its config.
  explicit SummaryFixture(Raid::SimulationType type = Raid::SimulationType::RAID_PVE);

  // A hero of `variant` (definition "hero_NNNN" of it) on the local side.
  fight::CharacterHandler& Ally(const std::string& id, const std::string& variant = "hero_0001_variant_01");
  // An enemy of the definition `defId`, or a hero of `defId` as a variant
  // when `hero` is set (an opponent in a match between players).
  fight::CharacterHandler& Foe(const std::string& id, const std::string& defId, bool hero = false);
  // An enemy of the next stage, shown while the board has no enemies.
  fight::CharacterHandler& NextStage(const std::string& id, const std::string& defId);
  // The simulator character behind a view.
  Raid::Character& Sim(const fight::CharacterHandler& view);
  // The local side is player 2 of a board.
  void PlayAsPlayer2();

  GameplayScene scene;
  fight::CharacterManager* characters = nullptr;
  fight::VisualizationManager* playback = nullptr;
  std::shared_ptr<Raid::SimulatorStateSnapshot> snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  fight::TabSummaryHandler* tab = nullptr;
  DetailPopups popups{h};

 private:
  fight::CharacterHandler& AddView(Raid::CharacterPtr character, const std::string& viewDefId,
                                   std::vector<fight::CharacterManager::View>& views);
};

}  // namespace fight_testing
