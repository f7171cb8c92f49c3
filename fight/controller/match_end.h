// `MatchEnd`: the fight controller's end of a match. The replay finalised,
// a won tutorial reported to the backend with what its answer grants, an
// online match's rewards with the combat results and the end-of-match
// popup, a surrender of either side, and the way back to the chest room or
// the menus.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/task.h"
#include "fight/controller/controller_part.h"
#include "model/fight/match_models.h"
#include "model/replies/vorn_response.h"
#include "sim/records/enums.h"

namespace fight {

class MatchEnd : public ControllerPart {
 public:
  using ControllerPart::ControllerPart;

  // The playback reached the end of the game: the match is settled (once).
  void OnRaidEnded();
  // Ends the match and goes back to the menus once the scene's load has
  // ended (a set-up still running gives up); called once, later calls do
  // nothing.
  void ProcessBackToMenuCoroutine();
  engine::Task BackToMenus();

  // ---- surrender ----
  // The local player gives up the match.
  void Surrender();
  void SurrenderTookPlace(std::uint8_t surrenderIdx, bool local);
  // The local player's index (1 or 2) for a surrender: 2 while the second
  // team of a sandbox is controlled or when this client is player 2.
  std::uint8_t LocalSurrenderIndex() const;

 private:
  engine::Task LocalMatchEnd();
  // The online match's rewards answer: the account updated, then the menus.
  void OnRewards(const Model::VornResponse<Model::ValidateResponse>* reply);
  void SendTutorialFlag(int triesLeft);
  // The tutorial flag's call and what its answer grants, a task of the game.
  engine::Task TutorialFlag(int triesLeft);
  // After an online match's rewards: the combat results between two
  // players or against the environment, the end-of-match popup, then the
  // menus.
  engine::Task RunEndOfMatch(Model::ValidateResponse answer);
  // Shows the fight screen's combat results and waits while they are open
  // (autoplay closes them at once).
  engine::Task ShowCombatResults(Raid::MatchResult result, bool betweenPlayers);
  // One chest: the reward of the training mission that plays this raid;
  // empty when no mission does.
  Model::MatchReward MissionReward() const;
  // Loads the reward's chests, shows the end-of-match popup of the match's
  // kind and waits while it shows (autoplay closes it at once).
  engine::Task EndOfMatchPopup(std::optional<Model::PlayerOutcome> outcome, Model::MatchReward reward,
                               Raid::MatchResult result, Raid::SimulationType type, bool tutorial);
  void HideVictoryDefeatCanvas();
  engine::Task BackToTreasureRoom();
};

}  // namespace fight
