/*
 * Hands the linker each plain-id reference of three kinds, with the kind it must name as template
 * argument and the field's path as text.
 */
#include "content/database/reference_fields.h"

#include "content/defs/chest_def.h"
#include "content/defs/cost_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/mission_def.h"
#include "content/defs/rarity_def.h"

class RaidDef;
class SkillDef;

void LinkFields(DefLinker& link, const EnemyDef& def) {
  link.Ids<SkillDef>("m_CombatData.m_Skills", def.m_CombatData.m_Skills);
  link.Id<SkillDef>("m_CombatData.m_Passive", def.m_CombatData.m_Passive);
  // The drop list is optional, and without one nothing is linked. All drops share one path, so the
  // path does not tell which drop an id came from.
  if (def.m_ChestDrops) {
    for (const ChestDrop& drop : *def.m_ChestDrops) link.Id<ChestDef>("m_ChestDrops.m_Chest", drop.m_Chest);
  }
}

void LinkFields(DefLinker& link, const MissionDef& def) {
  link.Id<RaidDef>("m_RaidDef", def.m_RaidDef);
  link.Id<MissionDef>("m_RequiredMissionId", def.m_RequiredMissionId);
}

void LinkFields(DefLinker& link, const RarityDef& def) {
  link.Id<CostDef>("m_SkillCostDef", def.m_SkillCostDef);
  link.Id<CostDef>("m_SkinCostDef", def.m_SkinCostDef);
  link.Id<CostDef>("m_ChestCostDef", def.m_ChestCostDef);
  link.Id<CostDef>("m_BundleCostDef", def.m_BundleCostDef);
}
