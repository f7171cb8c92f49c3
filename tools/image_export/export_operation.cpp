/*
 * Turns a list of skills into the flat list of cards an export works through, and gives each entry
 * a file name stem that tells its levels apart.
 */
#include "tools/image_export/export_operation.h"

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"

namespace tools {

std::vector<ExportOperation> BuildExportOperations(const std::vector<const SkillDef*>& skills) {
  std::vector<ExportOperation> operations;
  for (const SkillDef* skill : skills) {
    if (skill == nullptr || !skill->m_OwnedByHero || !skill->m_IsCollectable) continue;
    operations.push_back({skill, 0});
    const RarityDef* rarity = skill->GetRarityDef();
    // A skill without a rarity starts at 0, so its level-0 card is listed twice: 0, 0, 1 and on to
    // 10.
    const int initialLevel = rarity != nullptr ? rarity->m_InitialLevel : 0;
    for (int level = initialLevel; level <= kMaxExportedLevel; ++level) operations.push_back({skill, level});
  }
  return operations;
}

std::string ExportFileName(const ExportOperation& operation) {
  const std::string id = operation.skill != nullptr ? operation.skill->m_Id : std::string();
  if (operation.level == 0) return id;
  return id + "-lvl_" + std::to_string(operation.level);
}

}  // namespace tools
