/*
 * Turns authoring records, which point at definitions, into plain records that carry ids. A band
 * converts its rewards one by one through ToReward, which asks GetRewardId for the id that fits
 * the item type.
 */
#include "model/battle_pass/battle_pass_reward_def.h"

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"

namespace Model {

namespace {

// Takes the common base, so one null check serves each definition kind; the conversion to Def
// needs the full definition headers included above.
std::string IdOf(const Def* def) { return def != nullptr ? def->m_Id : std::string(); }

}  // namespace

std::string BattlePassRewardDef::GetRewardId() const {
  switch (m_ItemType) {
    case Raid::ItemType::ASPECT:
      return IdOf(m_HeroVariantDef);
    case Raid::ItemType::CHEST:
      return IdOf(m_ChestDef);
    case Raid::ItemType::SKILL_COPY:
      return IdOf(m_SkillDef);
    case Raid::ItemType::AVATAR:
      return IdOf(m_AvatarId);
    case Raid::ItemType::EMOTE:
      return IdOf(m_EmoteDef);
    // Kinds without a definition here still convert, with an empty id.
    default:
      return std::string();
  }
}

QXBattlePassReward BattlePassRewardDef::ToReward() const { return {m_ItemType, GetRewardId(), m_Amount}; }

QXBattlePassRankingReward BattlePassRankingRewardDef::ToRankingReward() const {
  std::vector<QXBattlePassReward> items;
  items.reserve(m_Rewards.size());
  for (const BattlePassRewardDef& reward : m_Rewards) items.push_back(reward.ToReward());
  std::optional<std::string> image;
  // Left without a value when no image is set, which differs from an empty id.
  if (m_CustomImage != nullptr) image = m_CustomImage->m_Id;
  return {m_Start, m_End, std::move(items), std::move(image)};
}

}  // namespace Model
