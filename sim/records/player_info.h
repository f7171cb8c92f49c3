// The summary of one player of a match, and the state of one hero aspect of
// a player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/records/enums.h"

namespace Raid {

class PlayerInfo {
 public:
  friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;

  // Local computer opponents use "[BOT]".
  std::optional<std::string> m_Id;
  std::optional<std::string> m_Username;
  std::optional<std::string> m_AvatarId;
  std::optional<std::string> m_Build;
  int32_t m_Level = 1;
  int32_t m_ELO = 0;
  int32_t m_MaxELO = 0;
  int32_t m_SeasonMaxELO = 0;
  League m_League = League::BRONZE;
  Division m_Division = Division::NONE;
  int32_t m_VictoryELO = 0;
  int32_t m_DefeatELO = 0;
  float m_MMTime = 0;
  int32_t m_SendedEmotes = 0;
  int64_t m_LastSendedEmoteTime = 0;
};

class PlayerDataAspect {
 public:
  // Unlocked, no fragments.
  PlayerDataAspect() = default;
  // Locked, with that many fragments collected.
  explicit PlayerDataAspect(int32_t fragments) : m_Unlocked(false), m_Fragments(fragments) {}

  friend bool operator==(const PlayerDataAspect&, const PlayerDataAspect&) = default;

  bool m_Unlocked = true;
  int32_t m_Fragments = 0;
};

}  // namespace Raid
