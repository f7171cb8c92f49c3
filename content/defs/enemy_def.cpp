/*
 * Maps the JSON records of an enemy, its combat data and its chest drops onto their members, and
 * answers the questions that depend on a switch or an absent list. The nested records go through
 * field visitors, while the enemy itself is read by ReadFields. The accessors leave the stored
 * data untouched and hand out an empty value when a switch is off or the list is missing.
 */
#include "content/defs/enemy_def.h"

namespace {

template <class V, class R>
void CombatEnemyDataFields(V& visit, R& r) {
  visit("m_CharacterAI", r.m_CharacterAI);
  visit("m_Stats", r.m_Stats);
  visit("m_HasStartingStatusEffects", r.m_HasStartingStatusEffects);
  visit("m_StartingStatusEffects", r.m_StartingStatusEffects);
  visit("m_HasPassive", r.m_HasPassive);
  visit("m_Passive", r.m_Passive);
  visit("m_Skills", r.m_Skills);
  visit("m_Movesets", r.m_Movesets);
}

template <class V, class R>
void ChestDropFields(V& visit, R& r) {
  visit("m_Chance", r.m_Chance);
  visit("m_Chest", r.m_Chest);
}

// PassiveSkillId and ChestDrops return references, so their empty results need objects that
// outlive the call; a temporary would dangle.
const std::string kNoPassive;
const std::vector<ChestDrop> kNoDrops;

}  // namespace

CONTENT_JSON_RECORD(CombatEnemyData, CombatEnemyDataFields)
CONTENT_JSON_RECORD(ChestDrop, ChestDropFields)

const std::string& CombatEnemyData::PassiveSkillId() const { return m_HasPassive ? m_Passive : kNoPassive; }

// Returns a copy, unlike the two reference accessors, so changing the result does not change the
// enemy.
std::vector<StatusEffectDataDef> CombatEnemyData::StartingStatusEffects() const {
  return m_HasStartingStatusEffects ? m_StartingStatusEffects : std::vector<StatusEffectDataDef>{};
}

const std::vector<ChestDrop>& EnemyDef::ChestDrops() const { return m_ChestDrops ? *m_ChestDrops : kNoDrops; }

void ReadFields(Raid::Json::FieldReader& read, EnemyDef& def) {
  read("m_Stats_Sprite", def.m_Stats_Sprite);
  read("m_BossHUD_Sprite", def.m_BossHUD_Sprite);
  read("m_CombatData", def.m_CombatData);
  read("m_BossIdName", def.m_BossIdName);
  read("m_IsImmortal", def.m_IsImmortal);
  read("m_Gold", def.m_Gold);
  read("m_ChestDrops", def.m_ChestDrops);
  read("m_ShaderColor", def.m_ShaderColor);
  read("m_Scale", def.m_Scale);
}
