/*
 * Maps battle pass JSON onto its records and picks out a reward's id. The three nested records
 * list their members in visitor templates handed to CONTENT_JSON_RECORD, while ReadFields fills
 * the definition itself; reading m_Rails there descends through rails and slots to the rewards.
 */
#include "content/defs/battlepass_def.h"

#include "sim/json/json.h"

namespace {

template <class V, class R>
void RewardFields(V& visit, R& r) {
  visit("m_ItemType", r.m_ItemType);
  visit("m_Amount", r.m_Amount);
  visit("m_ChestDef", r.m_ChestDef);
  visit("m_HeroVariantDef", r.m_HeroVariantDef);
  visit("m_AvatarId", r.m_AvatarId);
  visit("m_SkillDef", r.m_SkillDef);
  visit("m_EmoteDef", r.m_EmoteDef);
}

template <class V, class R>
void SlotFields(V& visit, R& r) {
  visit("m_Reward", r.m_Reward);
  visit("m_Value", r.m_Value);
}

template <class V, class R>
void RailFields(V& visit, R& r) {
  visit("m_RailItems", r.m_RailItems);
}

}  // namespace

CONTENT_JSON_RECORD(BattlepassDef::Reward, RewardFields)
CONTENT_JSON_RECORD(BattlepassDef::Slot, SlotFields)
CONTENT_JSON_RECORD(BattlepassDef::Rail, RailFields)

std::string BattlepassDef::Reward::GetRewardId() const {
  // The kind alone decides, so an id held in another kind's field is ignored: a CHEST with just
  // m_SkillDef filled yields an empty string.
  switch (m_ItemType) {
    case Raid::ItemType::CHEST:
      return m_ChestDef;
    case Raid::ItemType::ASPECT:
      return m_HeroVariantDef;
    case Raid::ItemType::AVATAR:
      return m_AvatarId;
    case Raid::ItemType::SKILL_COPY:
      return m_SkillDef;
    case Raid::ItemType::EMOTE:
      return m_EmoteDef;
    default:
      return {};
  }
}

void ReadFields(Raid::Json::FieldReader& read, BattlepassDef& def) {
  read("m_Rails", def.m_Rails);
  read("m_Stackable", def.m_Stackable);
  read("m_NeedsPrevious", def.m_NeedsPrevious);
}
