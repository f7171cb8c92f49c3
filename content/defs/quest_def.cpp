/*
 * Reads a quest with its reward brackets from JSON, names its references for linking and converts
 * the brackets into the simulator's own records. The conversion is layered: GetRewardsPerElo goes
 * over the brackets, ToSimRewardPerELO over one bracket's items, and ToSimItem copies a single
 * item. Each returns new values, so the definition stays unchanged, and brackets and items keep
 * their order.
 */
#include "content/defs/quest_def.h"

#include "sim/json/json.h"

namespace {

template <class V, class R>
void ItemFields(V& visit, R& r) {
  visit("m_ItemId", r.m_ItemId);
  visit("m_ItemAmount", r.m_ItemAmount);
  visit("m_ItemType", r.m_ItemType);
}

// The items nest inside the bracket, which gives error paths such as
// m_RewardsPerElo[0].m_Items[0].m_ItemAmount.
template <class V, class R>
void RewardFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_Items", r.m_Items);
}

}  // namespace

CONTENT_JSON_RECORD(QuestDef::Item, ItemFields)
CONTENT_JSON_RECORD(QuestDef::RewardPerELO, RewardFields)

Raid::Item QuestDef::Item::ToSimItem() const {
  // The two Item classes are separate types, so the copy goes field by field; a field added to
  // both reaches the simulator only with a line here.
  Raid::Item item;
  item.m_ItemId = m_ItemId;
  item.m_ItemAmount = m_ItemAmount;
  item.m_ItemType = m_ItemType;
  return item;
}

Raid::RewardPerELO QuestDef::RewardPerELO::ToSimRewardPerELO() const {
  Raid::RewardPerELO reward;
  reward.m_ELO = m_ELO;
  reward.m_Items.reserve(m_Items.size());
  for (const Item& item : m_Items) reward.m_Items.push_back(item.ToSimItem());
  return reward;
}

std::vector<Raid::RewardPerELO> QuestDef::GetRewardsPerElo() const {
  std::vector<Raid::RewardPerELO> rewards;
  rewards.reserve(m_RewardsPerElo.size());
  // Nothing here sorts, so the ascending order has to come from the data. A bracket without items
  // is still converted, which keeps the indices of the later brackets in step with the definition.
  for (const RewardPerELO& bracket : m_RewardsPerElo) rewards.push_back(bracket.ToSimRewardPerELO());
  return rewards;
}

void ReadFields(Raid::Json::FieldReader& read, QuestDef& def) {
  read("m_IconColor", def.m_IconColor);
  read("m_Category", def.m_Category);
  read("m_ProgressOnlySelf", def.m_ProgressOnlySelf);
  read("m_AccountProgression", def.m_AccountProgression);
  read("m_UnlockRating", def.m_UnlockRating);
  read("m_CaplockRating", def.m_CaplockRating);
  read("m_XpGranted", def.m_XpGranted);
  read("m_RewardsPerElo", def.m_RewardsPerElo);
  read("m_IsWeekly", def.m_IsWeekly);
  read("m_Amount", def.m_Amount);
  read("m_RequiresVictory", def.m_RequiresVictory);
  read("m_Gamemode", def.m_Gamemode);
  read("m_QuestType", def.m_QuestType);
  read("m_DamageFilter", def.m_DamageFilter);
  read("m_StatusFilter", def.m_StatusFilter);
  read("m_StatusEffect", def.m_StatusEffect);
  read("m_RoundFilter", def.m_RoundFilter);
  read("m_Round", def.m_Round);
  read("m_SkillFilter", def.m_SkillFilter);
  read("m_ManaFilter", def.m_ManaFilter);
  read("m_GameFilter", def.m_GameFilter);
  read("m_ProgressIsAmount", def.m_ProgressIsAmount);
  read("m_ManaAmount", def.m_ManaAmount);
  read("m_OverPercentage", def.m_OverPercentage);
  read("m_HealthPercentage", def.m_HealthPercentage);
  read("m_Skill", def.m_Skill);
  read("m_MinimumLevel", def.m_MinimumLevel);
  read("m_HeroFilter", def.m_HeroFilter);
  read("m_ElementFilter", def.m_ElementFilter);
  read("m_AmountFilter", def.m_AmountFilter);
  read("m_RequiresQuest", def.m_RequiresQuest);
  read("m_RequiredQuest", def.m_RequiredQuest);
}

// Only the DefLink members are named. The rewards' m_ItemId strings stay out: what such an id
// names depends on the item's m_ItemType.
void LinkFields(DefLinker& link, const QuestDef& def) {
  link("m_Skill", def.m_Skill);
  link("m_HeroFilter", def.m_HeroFilter);
  link("m_RequiredQuest", def.m_RequiredQuest);
}
