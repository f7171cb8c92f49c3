/*
 * Reads the match level through the controller and its simulator, and looks up a power by id in
 * the game data. Neither function fails loudly: a missing match gives level 1, and a missing power
 * gives null, which the caller must check before use.
 */
#include "fight/cards/offered_power.h"

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "fight/cards/power_journal.h"
#include "fight/links/fight_controller_links.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

int PowerLevelOfMatch(const FightControllerLinks* game) {
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  return simulator != nullptr ? simulator->GetMatchLevel() : 1;
}

const PowerDef* FindOfferedPowerDef(engine::Engine& engine, const std::string& id, const std::string& card) {
  const PowerDef* power = GameUtils::GameData().FindPowerById(id);
  if (power == nullptr) {
    engine.GetJournal().Error(kPowersChannel, card + ": no power definition '" + id + "', the card is left out");
  }
  return power;
}

}  // namespace fight
