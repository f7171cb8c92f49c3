#include "fight/cards/offered_power.h"

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "fight/cards/power_journal.h"
#include "fight/client/game_manager.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

int PowerLevelOfMatch() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->m_Simulator != nullptr ? game->m_Simulator->GetMatchLevel() : 1;
}

const PowerDef* FindOfferedPowerDef(engine::Engine& engine, const std::string& id, const std::string& card) {
  try {
    return &GameUtils::GameData().GetPowerById(id);
  } catch (const Raid::KeyNotFoundError&) {
    engine.GetJournal().Error(kPowersChannel, card + ": no power definition '" + id + "', the card is left out");
    return nullptr;
  }
}

}  // namespace fight
