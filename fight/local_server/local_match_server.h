// `LocalMatchServer`: the backend's stand-in for matches that run on this
// device (sandbox, training, tutorials). It builds their match data from a
// raid definition and answers each round at once, with three fresh seeds
// and the round's actions split by side; the fight controller takes the
// answer through the same entry an online round answer takes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/fight/match_models.h"
#include "sim/records/match_data.h"
#include "sim/records/player_info.h"

namespace Raid {
class Simulator;
}

namespace engine {
class EngineRandom;
}

class RaidDef;

namespace fight {

class LocalMatchServer {
 public:
  using HeroConfig = Raid::HeroLineUp::HeroConfig;
  using HeroConfigs = std::vector<HeroConfig>;
  // The player's own line-up of the given hero ids (each with the player's
  // skin and skills).
  using PlayerLineUp = std::function<HeroConfigs(const std::vector<std::string>& heroIds)>;

  // The last round answer made; replaced every round.
  static Model::RoundActionResponse m_LastResponse;

  // The match data of a local match of `raid`. Without a simulation
  // configuration of the raid the data has none either (the caller refuses
  // to start it).
  static Raid::MatchData CreateMatchData(const HeroConfigs& playerHeroes, const RaidDef& raid,
                                         const Raid::PlayerInfo& player1Info, const Raid::PlayerInfo& player2Info,
                                         bool againstPlayer, engine::EngineRandom& random,
                                         const PlayerLineUp& playerLineUp);

  // The round's answer: three new seeds, player 1's actions from the
  // player-side attempted actions, player 2's from the others (none in a
  // match against the environment). Stored in m_LastResponse.
  static const Model::RoundActionResponse& MakeRoundAnswer(const Raid::Simulator& simulator,
                                                           engine::EngineRandom& random);

  // The three heroes the tutorial script of `raidId` gives one side (the
  // default heroes of that side without a script).
  static HeroConfigs TutorialLineUp(const std::string& raidId, bool playerSide);
  // A hero in its default variant with its six default skills at their
  // rarity's first level.
  static HeroConfig DefaultHeroConfig(const std::string& heroId);
  // Three integers from 0 to 999.
  static std::vector<std::int32_t> NewSeeds(engine::EngineRandom& random);
};

}  // namespace fight
