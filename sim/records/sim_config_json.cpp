/*
 * Lists the JSON fields of SimConfig, its nested records and RaidChest. Each template names a
 * record's members once and hands every name and member to a visitor, and the macros at the end
 * tie each list to its type. A member added to a record but not to its list is never visited, so
 * the two must change together.
 */
#include "sim/records/sim_config_json.h"

#include "sim/json/json_fields.h"

namespace Raid {
namespace {

// R is deduced, so the same list accepts both const and mutable records.
template <class V, class R>
void RaidChestFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  visit("m_MinDamage", r.m_MinDamage);
  visit("m_MaxDamage", r.m_MaxDamage);
  visit("m_ChestId", r.m_ChestId);
}

template <class V, class R>
void RaidStageFields(V& visit, R& r) {
  visit("m_EnemyIds", r.m_EnemyIds);
}

template <class V, class R>
void ModifierFields(V& visit, R& r) {
  visit("m_League", r.m_League);
  visit("m_Powers", r.m_Powers);
}

template <class V, class R>
void RaidConfigFields(V& visit, R& r) {
  visit("m_Stages", r.m_Stages);
  // The list is optional, and an absent one differs from an empty one when configs are compared.
  visit("m_ProgressChests", r.m_ProgressChests);
  visit("m_PlayerModifiers", r.m_PlayerModifiers);
  visit("m_EnemyModifiers", r.m_EnemyModifiers);
  visit("m_ShopPerks", r.m_ShopPerks);
}

template <class V, class R>
void EndlessStageFields(V& visit, R& r) {
  visit("m_MinimumFloor", r.m_MinimumFloor);
  visit("m_EnemyIds", r.m_EnemyIds);
}

template <class V, class R>
void EndlessConfigFields(V& visit, R& r) {
  visit("m_StagesPerFloor", r.m_StagesPerFloor);
  visit("m_PossibleStages", r.m_PossibleStages);
  visit("m_PossibleBossStages", r.m_PossibleBossStages);
  visit("m_EnemiesStatsMultiplier", r.m_EnemiesStatsMultiplier);
  visit("m_BossStatsMultiplier", r.m_BossStatsMultiplier);
  visit("m_RewardChestIds", r.m_RewardChestIds);
  visit("m_Seed", r.m_Seed);
}

template <class V, class R>
void SimConfigFields(V& visit, R& r) {
  visit("m_SimulationType", r.m_SimulationType);
  visit("m_RaidDefId", r.m_RaidDefId);
  visit("m_MaxRounds", r.m_MaxRounds);
  visit("m_MapId", r.m_MapId);
  // Both blocks are visited whatever m_SimulationType says; the kind does not select between them.
  visit("m_RaidPVEConfig", r.m_RaidPVEConfig);
  visit("m_EndlessPVEConfig", r.m_EndlessPVEConfig);
}

}  // namespace

// The types named here match those declared in the header.
RAID_JSON_RECORD(RaidChest, RaidChestFields)
RAID_JSON_RECORD(SimConfig::RaidPVEConfig::RaidStage, RaidStageFields)
RAID_JSON_RECORD(SimConfig::RaidPVEConfig::ModifierData, ModifierFields)
RAID_JSON_RECORD(SimConfig::RaidPVEConfig, RaidConfigFields)
RAID_JSON_RECORD(SimConfig::EndlessPVEConfig::EndlessStage, EndlessStageFields)
RAID_JSON_RECORD(SimConfig::EndlessPVEConfig, EndlessConfigFields)
RAID_JSON_RECORD(SimConfig, SimConfigFields)

}  // namespace Raid
