// The skill factory: a fresh Raid::Skill for one match from a skill's
// creation record, at a level and cosmetic level, with a rune. It copies the
// record, works out the final level from the rune's level masteries (capped
// at the rarity's maximum) and applies the masteries that the rune and the
// level progress grant, in a fixed order: the same record and arguments
// always give the same skill.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/skill_creation_data.h"
#include "sim/values/ordered_dictionary.h"

namespace Raid {

class CollectibleData;
class GameDatabase;
class Skill;

// The masteries collected while one skill is built: those that grow
// through quality tiers with the number of times each was met (in order of
// first meeting), and the others with their own quality, duplicates kept.
struct CollectedMasteries {
  OrderedDictionary<std::string, int32_t> m_TierCounts;
  std::vector<std::pair<std::string, int32_t>> m_FixedQualities;
};

// Adds a list's entries to the collections, skipping those marked to be
// ignored for ultimates when `ignoreIfUltimate` is set. An entry without
// mastery id throws KeyNotFoundError.
void CollectMasteries(bool ignoreIfUltimate, const std::vector<SkillCreationData::MasteryProgressData>& entries,
                      CollectedMasteries& collected);

// A new skill with the record's values, before any level, owner or rune:
// what CreateSkill starts from.
Skill SkillBaseOf(const SkillCreationData& record);

// What CreateSkill builds at level 0 with no collectible, owner or rune (a
// power's passive): the record's base itself, nothing levelled or added.
// Null for a record that the database does not hold.
const Skill* UnlevelledSkill(const SkillCreationData& record, const GameDatabase& database);

// A rune or mastery id that the database lacks throws KeyNotFoundError; a
// tier count or quality outside a mastery's quality values, or a final
// level beyond the level progress, throws std::out_of_range. Given a spare
// skill that nothing else holds, the new skill is built into it, as if it
// were new, keeping the buffers of what the record fills.
SkillPtr CreateSkill(const SkillCreationData& record, const GameDatabase& database,
                     std::shared_ptr<const CollectibleData> collectible, const std::optional<std::string>& ownerId,
                     int32_t level, int32_t cosmeticLevel, const std::optional<std::string>& runeId,
                     SkillPtr spare = nullptr);

}  // namespace Raid
