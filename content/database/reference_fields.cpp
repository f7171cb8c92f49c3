#include "content/database/reference_fields.h"

#include "content/defs/cost_def.h"
#include "content/defs/rarity_def.h"

void LinkFields(DefLinker& link, const RarityDef& def) {
  link.Id<CostDef>("m_SkillCostDef", def.m_SkillCostDef);
  link.Id<CostDef>("m_SkinCostDef", def.m_SkinCostDef);
  link.Id<CostDef>("m_ChestCostDef", def.m_ChestCostDef);
  link.Id<CostDef>("m_BundleCostDef", def.m_BundleCostDef);
}
