/*
 * Works the answer out afresh on each call from the fight options and the tutorial's current
 * state, so control can change hands within a fight.
 */
#include "fight/controller/autoplay_seat.h"

#include "fight/controller/game_manager.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/screen/fight_options.h"

namespace fight {

bool TutorialPlayerHasTheControls(const fight::GameManager& game) {
  const fight::FightOptions* options = game.Services().m_Options;
  if (options == nullptr || !options->tutorialPlayer || options->tutorialPlayerStuck) return false;
  const fight::FightTutorialLinks* tutorial = game.FightTutorial();
  // A tutorial without a config counts as no script, which leaves the round to autoplay.
  return tutorial != nullptr && tutorial->GetConfig() != nullptr && tutorial->IsRunningRound();
}

bool AutoplaysInput(const fight::GameManager& game) { return game.m_Autoplay && !TutorialPlayerHasTheControls(game); }

}  // namespace fight
