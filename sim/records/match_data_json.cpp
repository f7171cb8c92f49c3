/*
 * Lists the JSON members of the match data, its line-ups and the owned skill and hero records
 * inside them, then registers each type at the end. Lists nest through the member types: the match
 * names its line-up, the line-up its heroes, and a hero its skin and skill cards. The collectible,
 * asset id and player info records met on the way have their lists in owned_items_json.cpp.
 */
#include "sim/records/match_data_json.h"

#include "sim/json/json_fields.h"
#include "sim/records/owned_items_json.h"
#include "sim/records/sim_config_json.h"

namespace Raid {
namespace {

template <class V, class R>
void SkillInstanceFields(V& visit, R& r) {
  // The members of the InstanceData base have to be named here as well, and they come first.
  visit("m_Collectible", r.m_Collectible);
  visit("m_DefId", r.m_DefId);
  visit("m_Level", r.m_Level);
  visit("m_CosmeticLevel", r.m_CosmeticLevel);
  visit("m_Stats", r.m_Stats);
}

template <class V, class R>
void HeroPerksFields(V& visit, R& r) {
  visit("m_Equipment", r.m_Equipment);
  visit("m_Unlock", r.m_Unlock);
  visit("m_Progress", r.m_Progress);
}

template <class V, class R>
void EquipableFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Id", r.m_Id);
}

template <class V, class R>
void SkinInstanceFields(V& visit, R& r) {
  visit("m_Collectible", r.m_Collectible);
  visit("m_DefId", r.m_DefId);
  // m_DefId is the definition and m_Id the owned record. Both are optional strings, so mixing them
  // up would still compile.
  visit("m_Id", r.m_Id);
  visit("m_Equipables", r.m_Equipables);
  visit("m_Level", r.m_Level);
  visit("m_Stats", r.m_Stats);
  // A new skin already holds empty perks, so a document without this member leaves those in place
  // and not null.
  visit("m_Perks", r.m_Perks);
  visit("m_AchievementIds", r.m_AchievementIds);
  visit("m_Equipment", r.m_Equipment);
}

template <class V, class R>
void HeroConfigFields(V& visit, R& r) {
  visit("m_HeroId", r.m_HeroId);
  visit("m_Skin", r.m_Skin);
  visit("m_Skills", r.m_Skills);
}

template <class V, class R>
void LineUpFields(V& visit, R& r) {
  visit("m_HeroesPlayer1", r.m_HeroesPlayer1);
  visit("m_HeroesPlayer2", r.m_HeroesPlayer2);
}

template <class V, class R>
void MatchDataFields(V& visit, R& r) {
  visit("m_SimConfig", r.m_SimConfig);
  visit("m_HeroLineUp", r.m_HeroLineUp);
  visit("m_InitialStage", r.m_InitialStage);
  visit("m_PlayerModifierPowerId", r.m_PlayerModifierPowerId);
  visit("m_EnemyModifierPowerId", r.m_EnemyModifierPowerId);
  visit("m_StarterPowerIds", r.m_StarterPowerIds);
  visit("m_Gold", r.m_Gold);
  visit("m_AgainstPlayer", r.m_AgainstPlayer);
  visit("m_Player1Info", r.m_Player1Info);
  visit("m_Player2Info", r.m_Player2Info);
}

}  // namespace

RAID_JSON_RECORD(SkillInstanceData, SkillInstanceFields)
RAID_JSON_RECORD(HeroPerks, HeroPerksFields)
RAID_JSON_RECORD(SkinInstanceData::Equipable, EquipableFields)
RAID_JSON_RECORD(SkinInstanceData, SkinInstanceFields)
RAID_JSON_RECORD(HeroLineUp::HeroConfig, HeroConfigFields)
RAID_JSON_RECORD(HeroLineUp, LineUpFields)
RAID_JSON_RECORD(MatchData, MatchDataFields)

}  // namespace Raid
