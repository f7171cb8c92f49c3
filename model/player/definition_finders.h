// Look-ups of the definitions the account's operations read, answering null
// for an id the loaded content does not hold (the facade throws instead),
// and the rune a list of perk ids puts on a skill.
#pragma once

#include <optional>
#include <string>
#include <vector>

class ChestDef;
class HeroDef;
class HeroVariantDef;
class PerkDef;
class QuestDef;
class SkillDef;

namespace Model {

const SkillDef* FindSkillDef(const std::optional<std::string>& id);
const HeroDef* FindHeroDef(const std::optional<std::string>& id);
const HeroVariantDef* FindHeroVariantDef(const std::optional<std::string>& id);
const PerkDef* FindPerkDef(const std::optional<std::string>& id);
const QuestDef* FindQuestDef(const std::optional<std::string>& id);
const ChestDef* FindChestDef(const std::optional<std::string>& id);

// The target amount of a quest; none for a quest the content lacks.
std::optional<int32_t> QuestAmount(const std::string& questId);

// The rune of the first rune perk for the skill, in slot order, skipping
// empty ids and perks the content lacks; none when no perk is one.
std::optional<std::string> RuneOfPerks(const std::vector<std::string>& perkIds, const std::string& skillId);

}  // namespace Model
