// One card of the skill card image export: a skill at a level (0: the card
// without a level), and the list of them a full export renders.
#pragma once

#include <string>
#include <vector>

class SkillDef;

namespace tools {

struct ExportOperation {
  const SkillDef* skill = nullptr;
  int level = 0;
};

// The highest level a card is exported at.
inline constexpr int kMaxExportedLevel = 10;

// In the skills' order, for each skill both owned by a hero and collectable:
// its level-0 card, then one card per level from its rarity's initial level
// up to kMaxExportedLevel (none when the initial level is above it).
std::vector<ExportOperation> BuildExportOperations(const std::vector<const SkillDef*>& skills);

// "{id}" for level 0, else "{id}-lvl_{level}".
std::string ExportFileName(const ExportOperation& operation);

}  // namespace tools
