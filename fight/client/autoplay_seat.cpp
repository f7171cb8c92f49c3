/*
 * Decides whether autoplay picks the input: the game's autoplay flag counts only while the
 * tutorial player lacks the controls, which it has when switched on, not stuck, and in a running
 * round of a configured tutorial.
 */
#include "fight/client/autoplay_seat.h"

#include "engine/core/engine.h"
#include "fight/client/fight_options.h"
#include "fight/client/game_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"

namespace fight {

bool TutorialPlayerHasTheControls(const GameManager& game) {
  const FightOptions& options = game.GetEngine().Facility<FightOptions>();
  if (!options.tutorialPlayer || options.tutorialPlayerStuck) return false;
  const GameplayTutorialManager* tutorial = game.m_TutorialManager.Get();
  return tutorial != nullptr && tutorial->GetConfig() != nullptr && tutorial->IsRunningRound();
}

bool AutoplaysInput(const GameManager& game) { return game.m_Autoplay && !TutorialPlayerHasTheControls(game); }

}  // namespace fight
