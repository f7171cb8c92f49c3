// The start data of one match: configuration, both line-ups, the starting
// stage, modifier and starter powers, starting gold and each player's
// summary. Built once per match and never changed afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/records/owned_items.h"
#include "sim/records/player_info.h"
#include "sim/records/sim_config.h"

namespace Raid {

class HeroLineUp {
 public:
  // One hero slot: the hero, the owned variant played and its skill cards.
  class HeroConfig {
   public:
    friend bool operator==(const HeroConfig&, const HeroConfig&) = default;

    std::optional<std::string> m_HeroId;
    std::optional<SkinInstanceData> m_Skin;
    // One per skill slot of the hero; entries may be null.
    std::optional<std::vector<std::optional<SkillInstanceData>>> m_Skills;
  };

  HeroLineUp() = default;
  HeroLineUp(std::optional<std::vector<HeroConfig>> heroesPlayer1, std::optional<std::vector<HeroConfig>> heroesPlayer2)
      : m_HeroesPlayer1(std::move(heroesPlayer1)), m_HeroesPlayer2(std::move(heroesPlayer2)) {}

  friend bool operator==(const HeroLineUp&, const HeroLineUp&) = default;

  std::optional<std::vector<HeroConfig>> m_HeroesPlayer1;
  // Null when the enemies come from the raid's stages.
  std::optional<std::vector<HeroConfig>> m_HeroesPlayer2;
};

class MatchData {
 public:
  friend bool operator==(const MatchData&, const MatchData&) = default;

  std::optional<SimConfig> m_SimConfig;
  std::optional<HeroLineUp> m_HeroLineUp;
  int32_t m_InitialStage = 0;
  std::optional<std::string> m_PlayerModifierPowerId;
  std::optional<std::string> m_EnemyModifierPowerId;
  std::optional<std::vector<std::string>> m_StarterPowerIds;
  int32_t m_Gold = 0;
  // The opponent is another person.
  bool m_AgainstPlayer = false;
  std::optional<PlayerInfo> m_Player1Info;
  // Null outside player-against-player matches.
  std::optional<PlayerInfo> m_Player2Info;
};

}  // namespace Raid
