/*
 * Looks up the definition behind an id and turns a failure into a log line and a null pointer.
 * Find does this for the three lookups that report an unknown id by throwing, while
 * FindCustomImage handles one that returns null itself. Callers must check the result before they
 * use it.
 */
#include "menus/shop/shop_definitions.h"

#include <exception>

#include "content/defs/chest_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"

namespace menus {

namespace {

template <class Def, class Lookup>
const Def* Find(const std::optional<std::string>& id, Lookup lookup) {
  try {
    // Passes on the address of the table's own entry; nothing is copied and the caller does not
    // own it.
    return &lookup(GameUtils::GameData(), id.value_or(std::string()));
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError(std::string("Shop item line names no definition: ") + error.what());
    return nullptr;
  }
}

}  // namespace

const HeroVariantDef* FindHeroVariant(const std::optional<std::string>& id) {
  // The written return type matters: without it the lambda would return a copy, whose address
  // cannot be taken.
  return Find<HeroVariantDef>(id, [](const GameDataLookup& data, const std::string& key) -> const HeroVariantDef& {
    return data.GetHeroVariantById(key);
  });
}

const SkillDef* FindSkill(const std::optional<std::string>& id) {
  return Find<SkillDef>(
      id, [](const GameDataLookup& data, const std::string& key) -> const SkillDef& { return data.GetSkillById(key); });
}

const ChestDef* FindChest(const std::optional<std::string>& id) {
  return Find<ChestDef>(
      id, [](const GameDataLookup& data, const std::string& key) -> const ChestDef& { return data.GetChestById(key); });
}

const CustomImageDef* FindCustomImage(const std::optional<std::string>& id) {
  // Having no picture is an ordinary case, so it returns before anything is logged.
  if (!id.has_value() || id->empty()) return nullptr;
  const CustomImageDef* image = GameUtils::GameData().GetCustomImageById(*id);
  if (image == nullptr) GameUtils::GameLog::LogError("Shop item names no custom image: " + *id);
  return image;
}

}  // namespace menus
