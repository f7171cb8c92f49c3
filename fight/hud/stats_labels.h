// The small labels of the fight's summaries: `StatHandler` (one combat stat
// against its base value, in the summary tab's blocks and the hero
// overview), `StatsPlayerHandler` (a player's name, trophies and level) and
// `StatsRoundsHandler` (the round and stage line).
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sim/records/enums.h"

namespace Raid {
class PlayerInfo;
}

namespace fight {

class StatHandler : public engine::Component {
 public:
  StatHandler() = default;
  StatHandler(const StatHandler&) = default;

  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Label> m_number;

  // Critical stats read base + change with "%", health base + change,
  // the others the change with "%"; green above 0, light red below.
  void SetUp(Raid::CharacterStatType kind, int change, int baseValue);
  static std::string Text(Raid::CharacterStatType kind, int change, int baseValue);
};

class StatsPlayerHandler : public engine::Component {
 public:
  StatsPlayerHandler() = default;
  StatsPlayerHandler(const StatsPlayerHandler&) = default;

  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Label> m_Trophies;
  engine::Ref<engine::Label> m_Level;

  void SetUp(const Raid::PlayerInfo& info, bool tournament);
};

class StatsRoundsHandler : public engine::Component {
 public:
  StatsRoundsHandler() = default;
  StatsRoundsHandler(const StatsRoundsHandler&) = default;

  engine::Ref<engine::Label> m_Rounds;

  void SetUp(const std::string& text);
};

}  // namespace fight
