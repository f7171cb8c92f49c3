// Authoring records of battle pass rewards: a reward named by the definition
// it hands out, and a leaderboard band of such rewards. Both convert into the
// document records the backend and the screens read.
#pragma once

#include <cstdint>
#include <vector>

#include "model/battle_pass/qx_battle_pass.h"
#include "sim/records/enums.h"

class AvatarDef;
class ChestDef;
class CustomImageDef;
class EmoteDef;
class HeroVariantDef;
class SkillDef;

namespace Model {

class BattlePassRewardDef {
 public:
  // The id of the definition that matches m_ItemType; empty for the other
  // kinds and when that definition is not set.
  std::string GetRewardId() const;
  QXBattlePassReward ToReward() const;

  Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
  const ChestDef* m_ChestDef = nullptr;
  const HeroVariantDef* m_HeroVariantDef = nullptr;
  const AvatarDef* m_AvatarId = nullptr;
  const SkillDef* m_SkillDef = nullptr;
  const EmoteDef* m_EmoteDef = nullptr;
  int32_t m_Amount = 0;
};

class BattlePassRankingRewardDef {
 public:
  // The rewards in order; the custom image's id is absent when none is set.
  QXBattlePassRankingReward ToRankingReward() const;

  int32_t m_Start = 0;
  int32_t m_End = 0;
  std::vector<BattlePassRewardDef> m_Rewards;
  const CustomImageDef* m_CustomImage = nullptr;
};

}  // namespace Model
