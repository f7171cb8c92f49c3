// `QuestDef`: one quest: its category, rating gates, the experience and
// the rewards it grants by Elo bracket, how much progress it needs and the
// filters that decide which actions of which matches count. The backend
// counts the progress from the simulator's copy of the quest; the client
// shows quests from their definitions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/tolk_color_id.h"
#include "sim/records/enums.h"
#include "sim/records/loot.h"

namespace Raid::Json {
class FieldReader;
}

class SkillDef;
class HeroDef;

class QuestDef : public Def {
 public:
  // One reward of a bracket.
  class Item {
   public:
    Raid::Item ToSimItem() const;

    // The rewarded chest, skill, avatar or emote.
    std::string m_ItemId;
    int32_t m_ItemAmount = 0;
    Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
  };

  // The rewards of one Elo bracket.
  class RewardPerELO {
   public:
    Raid::RewardPerELO ToSimRewardPerELO() const;

    // The bracket's lowest Elo.
    int32_t m_ELO = 0;
    std::vector<Item> m_Items;
  };

  // Tints the picture of a battle-pass quest.
  TolkColorId m_IconColor = TolkColorId::NO_COLOR;
  Raid::QuestCategory m_Category = Raid::QuestCategory::TASK;
  bool m_ProgressOnlySelf = false;
  bool m_AccountProgression = false;
  int32_t m_UnlockRating = 0;
  int32_t m_CaplockRating = 0;
  int32_t m_XpGranted = 0;
  // In ascending order of m_ELO.
  std::vector<RewardPerELO> m_RewardsPerElo;
  bool m_IsWeekly = false;
  int32_t m_Amount = 0;
  bool m_RequiresVictory = false;
  Raid::PowerModeFlag m_Gamemode = Raid::PowerModeFlag::NONE;
  Raid::QuestType m_QuestType = Raid::QuestType::PLAY_SKILLS;
  Raid::QuestDamageFilter m_DamageFilter = Raid::QuestDamageFilter::NONE;
  Raid::StatusEffectFilter m_StatusFilter = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType m_StatusEffect = Raid::StatusEffectType::UNDEFINED;
  Raid::QuestRoundFilter m_RoundFilter = Raid::QuestRoundFilter::BEFORE;
  int32_t m_Round = 0;
  Raid::QuestSkillFilter m_SkillFilter = Raid::QuestSkillFilter::ANY;
  Raid::Comparison m_ManaFilter = Raid::Comparison::EQUAL;
  Raid::QuestGameFilter m_GameFilter = Raid::QuestGameFilter::NONE;
  bool m_ProgressIsAmount = false;
  int32_t m_ManaAmount = 0;
  bool m_OverPercentage = false;
  int32_t m_HealthPercentage = 0;
  DefLink<SkillDef> m_Skill;
  int32_t m_MinimumLevel = 0;
  DefLink<HeroDef> m_HeroFilter;
  Raid::Element m_ElementFilter = Raid::Element::FIRE;
  int32_t m_AmountFilter = 0;
  bool m_RequiresQuest = false;
  DefLink<QuestDef> m_RequiredQuest;

  // The rewards for the simulator, one record per bracket in order; empty,
  // never absent, without brackets.
  std::vector<Raid::RewardPerELO> GetRewardsPerElo() const;
};
CONTENT_JSON_DECLARE(QuestDef::Item)
CONTENT_JSON_DECLARE(QuestDef::RewardPerELO)

void ReadFields(Raid::Json::FieldReader& read, QuestDef& def);

// Names the definitions the quest refers to, for the database's linking.
void LinkFields(DefLinker& link, const QuestDef& def);
