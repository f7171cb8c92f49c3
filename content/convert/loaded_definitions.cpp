/*
 * Turns an id into a pointer to its loaded definition, or null, through one template to which each
 * public function hands its own getter. The current database is asked for on every call, so
 * nothing is cached here.
 */
#include "content/convert/loaded_definitions.h"

#include "content/database/addressable_manager.h"
#include "content/defs/mastery_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "sim/values/ordered_dictionary.h"

namespace SimDataConverter {

namespace {

template <class T, class Get>
const T* Find(const std::string& id, Get get) {
  if (id.empty()) return nullptr;
  const AddressableManager* database = CurrentDefinitionDatabase();
  if (database == nullptr) return nullptr;
  try {
    // Only a missing key becomes null; any other exception reaches the caller.
    return &get(*database, id);
  } catch (const Raid::KeyNotFoundError&) {
    return nullptr;
  }
}

}  // namespace

const StatusEffectDef* FindStatusEffectDef(const std::string& id) {
  // The reference return type must be spelled out: a lambda without it would return a copy, and
  // `Find` needs the address of the stored object.
  return Find<StatusEffectDef>(id, [](const AddressableManager& db, const std::string& key) -> const StatusEffectDef& {
    return db.GetStatusEffectById(key);
  });
}

const SkillDef* FindSkillDef(const std::string& id) {
  return Find<SkillDef>(
      id, [](const AddressableManager& db, const std::string& key) -> const SkillDef& { return db.GetSkillById(key); });
}

const RuneDef* FindRuneDef(const std::string& id) {
  return Find<RuneDef>(
      id, [](const AddressableManager& db, const std::string& key) -> const RuneDef& { return db.GetRuneById(key); });
}

const MasteryDef* FindMasteryDef(const std::string& id) {
  return Find<MasteryDef>(id, [](const AddressableManager& db, const std::string& key) -> const MasteryDef& {
    return db.GetMasteryById(key);
  });
}

}  // namespace SimDataConverter
