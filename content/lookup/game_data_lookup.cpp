/*
 * Answers questions about loaded definitions by finding the current engine's database at the
 * moment of the call and forwarding to it. CurrentDefinitionDatabase is the way in: the throwing
 * getters reach it through RequireDatabase, the lists through AllOf, the data assets through
 * DataOf, and a few other operations test its result themselves. The Find forms wrap the throwing
 * getters in FindDefinition, so both forms rest on the same look-up. Special-effect keywords take
 * another path: a switch picks an identifier, which is then sought in the description tables. The
 * facade object has no fields, so a change of database needs no refresh here.
 */
#include "content/lookup/game_data_lookup.h"

#include "content/defs/status_effect_def.h"
#include "content/describe/description_tables.h"
#include "content/describe/keyword_descriptions.h"
#include "content/locator/content_locator.h"
#include "content/lookup/find_definition.h"
#include "core/log/game_log.h"
#include "sim/values/ordered_dictionary.h"

namespace {

// The database, for the look-ups that fail without one as for an unknown id.
const AddressableManager& RequireDatabase(const std::string& id) {
  if (const AddressableManager* database = CurrentDefinitionDatabase()) return *database;
  // The exception type matters: FindDefinition catches only KeyNotFoundError, so throwing it here
  // is what makes the Find forms answer null without a database. Another type would escape through
  // them to callers that expect null.
  throw Raid::KeyNotFoundError("no definition database is set up to look up: " + id);
}

// A forwarded list, empty without a database.
template <class T>
std::vector<const T*> AllOf(std::vector<const T*> (AddressableManager::*all)() const) {
  // T is deduced from the member pointer, so a wrapper whose element type differs from the
  // database getter's does not compile. The vector comes back by value: a caller may sort or
  // filter its copy, but the pointers in it still lead to the shared definitions.
  const AddressableManager* database = CurrentDefinitionDatabase();
  // The parentheses around the member access are required, because a call binds tighter than ->*.
  return database != nullptr ? (database->*all)() : std::vector<const T*>();
}

// A forwarded data asset, absent without a database.
template <class T>
const T* DataOf(const T* (AddressableManager::*get)() const) {
  // Null has two causes here that the caller cannot tell apart: no database at all, or a database
  // whose own getter answers null.
  const AddressableManager* database = CurrentDefinitionDatabase();
  return database != nullptr ? (database->*get)() : nullptr;
}

}  // namespace

// The pointer is fetched anew on each call and follows the current content locator, so code that
// keeps it across a change of engine may hold the wrong database.
const AddressableManager* CurrentDefinitionDatabase() {
  ContentLocator* content = CurrentContent();
  if (content == nullptr) return nullptr;
  // The cast yields null both for an empty slot and for an object that is not an
  // AddressableManager. Another implementation of the slot's interface therefore counts as no
  // database throughout this facade.
  return dynamic_cast<const AddressableManager*>(content->database.Get());
}

// The by-id getters that return a reference have no null to answer with, so both failures must
// leave as exceptions: RequireDatabase throws when there is no database, and an unknown id throws
// from the database's own getter.
const RaidDef& GameDataLookup::GetRaidById(const std::string& id) const { return RequireDatabase(id).GetRaidById(id); }
const MapDef& GameDataLookup::GetMapById(const std::string& id) const { return RequireDatabase(id).GetMapById(id); }
const HeroDef& GameDataLookup::GetHeroById(const std::string& id) const { return RequireDatabase(id).GetHeroById(id); }
const HeroVariantDef& GameDataLookup::GetHeroVariantById(const std::string& id) const {
  return RequireDatabase(id).GetHeroVariantById(id);
}
const EnemyDef& GameDataLookup::GetEnemyById(const std::string& id) const {
  return RequireDatabase(id).GetEnemyById(id);
}
const SkillDef& GameDataLookup::GetSkillById(const std::string& id) const {
  return RequireDatabase(id).GetSkillById(id);
}
const PowerDef& GameDataLookup::GetPowerById(const std::string& id) const {
  return RequireDatabase(id).GetPowerById(id);
}
const StatusEffectDef& GameDataLookup::GetStatusEffectById(const std::string& id) const {
  return RequireDatabase(id).GetStatusEffectById(id);
}
const ChestDef& GameDataLookup::GetChestById(const std::string& id) const {
  return RequireDatabase(id).GetChestById(id);
}
// Unlike its neighbours this one returns a pointer and skips RequireDatabase, so a missing
// database gives null, with nothing logged here, instead of an exception. FindDefinition accepts
// only getters that return a reference, so it could not wrap this one.
const CustomImageDef* GameDataLookup::GetCustomImageById(const std::string& id) const {
  const AddressableManager* database = CurrentDefinitionDatabase();
  return database != nullptr ? database->GetCustomImageById(id) : nullptr;
}
const EmoteDef& GameDataLookup::GetEmoteById(const std::string& id) const {
  return RequireDatabase(id).GetEmoteById(id);
}
const AvatarDef& GameDataLookup::GetAvatarById(const std::string& id) const {
  return RequireDatabase(id).GetAvatarById(id);
}
const QuestDef& GameDataLookup::GetQuestById(const std::string& id) const {
  return RequireDatabase(id).GetQuestById(id);
}
const RuneDef& GameDataLookup::GetRuneById(const std::string& id) const { return RequireDatabase(id).GetRuneById(id); }
const PerkDef& GameDataLookup::GetPerkById(const std::string& id) const { return RequireDatabase(id).GetPerkById(id); }

// The Find forms pass *this and the matching getter to FindDefinition. An empty id is answered
// with null before the getter runs; otherwise a KeyNotFoundError becomes null, and an exception of
// another type still reaches the caller.
const RaidDef* GameDataLookup::FindRaidById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetRaidById, id);
}
const MapDef* GameDataLookup::FindMapById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetMapById, id);
}
// Inherits the getter's handling of variant ids, so the hero found can carry a different id from
// the one asked for. Use FindHeroVariantById when the variant itself is wanted.
const HeroDef* GameDataLookup::FindHeroById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetHeroById, id);
}
const HeroVariantDef* GameDataLookup::FindHeroVariantById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetHeroVariantById, id);
}
const EnemyDef* GameDataLookup::FindEnemyById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetEnemyById, id);
}
const SkillDef* GameDataLookup::FindSkillById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetSkillById, id);
}
const PowerDef* GameDataLookup::FindPowerById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetPowerById, id);
}
const StatusEffectDef* GameDataLookup::FindStatusEffectById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetStatusEffectById, id);
}
const ChestDef* GameDataLookup::FindChestById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetChestById, id);
}
const EmoteDef* GameDataLookup::FindEmoteById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetEmoteById, id);
}
const AvatarDef* GameDataLookup::FindAvatarById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetAvatarById, id);
}
const QuestDef* GameDataLookup::FindQuestById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetQuestById, id);
}
const RuneDef* GameDataLookup::FindRuneById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetRuneById, id);
}
const PerkDef* GameDataLookup::FindPerkById(const std::string& id) const {
  return FindDefinition(*this, &GameDataLookup::GetPerkById, id);
}

// Looked up by enum value, not by text id, and without RequireDatabase: a missing database gives
// null and no exception, so callers must test the result.
const RarityDef* GameDataLookup::GetRarityById(Raid::RarityType rarity) const {
  const AddressableManager* database = CurrentDefinitionDatabase();
  return database != nullptr ? database->GetRarityById(rarity) : nullptr;
}

std::optional<std::vector<const HeroVariantDef*>> GameDataLookup::GetVariantsByParentHero(const HeroDef* hero) const {
  const AddressableManager* database = CurrentDefinitionDatabase();
  // Without a database the answer still depends on the argument: a null hero gives an absent
  // optional, a real hero gives a present but empty list. Callers should therefore test
  // has_value() before reading the list, and not take absent and empty for the same thing.
  // make_optional gives the conditional a type to which nullopt can convert.
  if (database == nullptr)
    return hero == nullptr ? std::nullopt : std::make_optional(std::vector<const HeroVariantDef*>());
  return database->GetVariantsByParentHero(hero);
}

bool GameDataLookup::IsLoaded() const {
  const AddressableManager* database = CurrentDefinitionDatabase();
  // The null test must come first, since the flag is read through the pointer. A database can
  // already be in place while this is still false, so a non-null CurrentDefinitionDatabase does
  // not mean that loading has ended.
  return database != nullptr && database->m_IsLoaded;
}

// Each list getter names its database counterpart and leaves the missing-database case to AllOf. A
// list is built per call, so a caller that loops should fetch it once and keep it.
std::vector<const HeroDef*> GameDataLookup::GetAllHeroes() const { return AllOf(&AddressableManager::GetAllHeroes); }
std::vector<const HeroVariantDef*> GameDataLookup::GetAllHeroVariants() const {
  return AllOf(&AddressableManager::GetAllHeroVariants);
}
std::vector<const EnemyDef*> GameDataLookup::GetAllEnemies() const { return AllOf(&AddressableManager::GetAllEnemies); }
std::vector<const SkillDef*> GameDataLookup::GetAllSkills() const { return AllOf(&AddressableManager::GetAllSkills); }
std::vector<const PowerDef*> GameDataLookup::GetAllPowers() const { return AllOf(&AddressableManager::GetAllPowers); }
std::vector<const MasteryDef*> GameDataLookup::GetAllMasteries() const {
  return AllOf(&AddressableManager::GetAllMasteries);
}
std::vector<const StatusEffectDef*> GameDataLookup::GetAllStatusEffects() const {
  return AllOf(&AddressableManager::GetAllStatusEffects);
}
std::vector<const RarityDef*> GameDataLookup::GetAllRarities() const {
  return AllOf(&AddressableManager::GetAllRarities);
}
std::vector<const ElementDef*> GameDataLookup::GetAllElements() const {
  return AllOf(&AddressableManager::GetAllElements);
}
std::vector<const ChestDef*> GameDataLookup::GetAllChests() const { return AllOf(&AddressableManager::GetAllChests); }
std::vector<const EditionDef*> GameDataLookup::GetAllEditions() const {
  return AllOf(&AddressableManager::GetAllEditions);
}
std::vector<const CostDef*> GameDataLookup::GetAllCosts() const { return AllOf(&AddressableManager::GetAllCosts); }
std::vector<const CustomImageDef*> GameDataLookup::GetAllCustomImages() const {
  return AllOf(&AddressableManager::GetAllCustomImages);
}
std::vector<const MissionDef*> GameDataLookup::GetAllMissions() const {
  return AllOf(&AddressableManager::GetAllMissions);
}
std::vector<const EmoteDef*> GameDataLookup::GetAllEmotes() const { return AllOf(&AddressableManager::GetAllEmotes); }
std::vector<const AvatarDef*> GameDataLookup::GetAllAvatars() const {
  return AllOf(&AddressableManager::GetAllAvatars);
}
std::vector<const QuestDef*> GameDataLookup::GetAllQuests() const { return AllOf(&AddressableManager::GetAllQuests); }
std::vector<const RuneDef*> GameDataLookup::GetAllRunes() const { return AllOf(&AddressableManager::GetAllRunes); }
std::vector<const PerkDef*> GameDataLookup::GetAllPerks() const { return AllOf(&AddressableManager::GetAllPerks); }
std::vector<const MapDef*> GameDataLookup::GetAllMaps() const { return AllOf(&AddressableManager::GetAllMaps); }
std::vector<const RaidDef*> GameDataLookup::GetAllRaids() const {
  // Forwards to the ordered getter, which is where the id order promised by the header comes from;
  // swapping in a differently ordered one would break that promise without a compile error.
  return AllOf(&AddressableManager::GetAllRaidsOrderedById);
}

const DescriptionsHolder* GameDataLookup::GetDescriptionsHolder() const {
  // Several facade names in this group differ from the database's, as here with GetDescriptions,
  // so match them by the member pointer and not by name.
  return DataOf(&AddressableManager::GetDescriptions);
}
const LeagueAssetsConfigurator* GameDataLookup::GetLeagueAssetsConfigurator() const {
  return DataOf(&AddressableManager::GetLeagueAssetsConfig);
}
const ExpDataSDef* GameDataLookup::GetExpData() const { return DataOf(&AddressableManager::GetExperienceData); }
const RankingDataSDef* GameDataLookup::GetRankingData() const { return DataOf(&AddressableManager::GetRankingData); }
const ProgressionRewardsDataSDef* GameDataLookup::GetProgressionRewardsData() const {
  return DataOf(&AddressableManager::GetProgressionRewardsData);
}
const TolkColors* GameDataLookup::GetTolkColors() const { return DataOf(&AddressableManager::GetTolkColors); }
const TrackingDataConfiguration* GameDataLookup::GetTrackingDataConfiguration() const {
  return DataOf(&AddressableManager::GetTrackingDataConfig);
}
const GuildIconsData* GameDataLookup::GetGuildIconsData() const {
  return DataOf(&AddressableManager::GetGuildIconsData);
}
const PowerTiersConfiguration* GameDataLookup::GetPowerTiersConfiguration() const {
  return DataOf(&AddressableManager::GetPowerTiersConfiguration);
}
const TutorialData* GameDataLookup::GetTutorialData() const { return DataOf(&AddressableManager::GetTutorialData); }
const RaidScalingConfiguration* GameDataLookup::GetRaidScalingConfiguration() const {
  return DataOf(&AddressableManager::GetRaidScalingConfiguration);
}

const ElementDef* GameDataLookup::GetElementDef(Raid::Element element) const {
  const AddressableManager* database = CurrentDefinitionDatabase();
  // Shares FindElementDef with the DefinitionDatabase interface, so game code and definitions get
  // the same element definition from the same database.
  return database != nullptr ? database->FindElementDef(element) : nullptr;
}

const StatusEffectDef* GameDataLookup::GetStatusEffectDef(Raid::StatusEffectType effect) const {
  // Walks a freshly built list in the database's order, so the cost grows with the number of
  // effects. Without a database the list is empty, the loop body does not run and the result is
  // null.
  for (const StatusEffectDef* definition : GetAllStatusEffects()) {
    // Both conditions must hold for the same entry. If the first definition of an effect has
    // m_IgnoreInConditionHeader set and the second does not, the second is returned; if all of
    // them have it set, the result is null.
    if (definition->m_Effect == effect && !definition->m_IgnoreInConditionHeader) return definition;
  }
  return nullptr;
}

const KeywordConfigurationClass* GameDataLookup::GetSpecialEffectKeyword(Raid::SpecialEffectType type,
                                                                         bool isBuff) const {
  // Null can come from two places: a kind with no identifier stops here silently, while an
  // identifier the table lacks is logged below. For example, DRAW gives "draw" and goes on to the
  // table, but GAIN_GOLD gives nullopt and returns at once.
  const std::optional<std::string_view> identifier = SpecialEffectKeywordId(type, isBuff);
  if (!identifier) return nullptr;
  const KeywordConfigurationClass* entry = DescriptionTables::Keywords().FindKeywordConfiguration(*identifier);
  if (entry == nullptr) {
    GameUtils::GameLog::LogError(
        "Trying to get the keyword configuration for " + std::string(*identifier) + ", which doesn't exist", true);
  }
  // Still null after the error line, so callers must handle null even for kinds that do map to an
  // identifier.
  return entry;
}

// The views point at string literals, which live as long as the program, so callers may keep them.
// No database is consulted, hence static.
std::optional<std::string_view> GameDataLookup::SpecialEffectKeywordId(Raid::SpecialEffectType type, bool isBuff) {
  using Type = Raid::SpecialEffectType;
  // There is no default case: an enumerator not listed here leaves the switch and gives nullopt,
  // which GetSpecialEffectKeyword treats as having no keyword.
  switch (type) {
    case Type::DISPEL:
      return "dispel";
    case Type::DETONATE_BOMBS:
      return "detonate";
    case Type::NEXT_SKILL_COST_REDUCTION:
      return "surge";
    case Type::DRAW:
      return "draw";
    case Type::DISCARD:
      return "discard";
    // isBuff is ignored here: the identifier is "randomBuff" even when isBuff is false. Only
    // RANDOM_STATUS_EFFECTS reads the flag.
    case Type::INCREASE_STATUS_AMOUNT:
      return "randomBuff";
    case Type::RANDOM_STATUS_EFFECTS:
      return isBuff ? "randomBuff" : "randomDebuff";
    case Type::UNDEFINED:
    case Type::GAIN_MANA_NEXT_TURN:
    case Type::PERMANENT_SKILL_COST_REDUCTION:
    case Type::STEAL_BUFFS:
    case Type::GAIN_GOLD:
      break;
  }
  return std::nullopt;
}

namespace GameUtils {

// The local static is built on the first call, and the language makes that initialisation happen
// once even when threads race. Having no fields, the object can be shared across engines.
const GameDataLookup& GameData() {
  static const GameDataLookup lookup;
  return lookup;
}

}  // namespace GameUtils
