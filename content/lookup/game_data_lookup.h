// `GameDataLookup`: the one door through which game code reaches the loaded
// definitions and data assets. Every operation reads the definition database
// of the current engine afresh (through the content locator) and forwards to
// it; a few add a small search, a mapping or an order of their own. Nothing
// is cached, so answers follow the database as its set-up fills it.
//
// Without a database in the locator the by-id look-ups fail as for an
// unknown id, the lists are empty and everything else answers absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/database/addressable_manager.h"
#include "sim/records/enums.h"

// The keyword entry of the description tables (added with them).
class KeywordConfigurationClass;

class GameDataLookup {
 public:
  // --- By id: an unknown id throws Raid::KeyNotFoundError -----------------
  const RaidDef& GetRaidById(const std::string& id) const;
  const MapDef& GetMapById(const std::string& id) const;
  // A variant's id answers its parent hero.
  const HeroDef& GetHeroById(const std::string& id) const;
  const HeroVariantDef& GetHeroVariantById(const std::string& id) const;
  const EnemyDef& GetEnemyById(const std::string& id) const;
  const SkillDef& GetSkillById(const std::string& id) const;
  const PowerDef& GetPowerById(const std::string& id) const;
  const StatusEffectDef& GetStatusEffectById(const std::string& id) const;
  const ChestDef& GetChestById(const std::string& id) const;
  // Absent (after one error line) for an unknown id.
  const CustomImageDef* GetCustomImageById(const std::string& id) const;
  const EmoteDef& GetEmoteById(const std::string& id) const;
  const AvatarDef& GetAvatarById(const std::string& id) const;
  const QuestDef& GetQuestById(const std::string& id) const;
  const RuneDef& GetRuneById(const std::string& id) const;
  const PerkDef& GetPerkById(const std::string& id) const;

  // --- By id, or null: an unknown or empty id (or no database) is null ----
  // For the callers that show or skip whatever the content lacks, in place
  // of a try and a catch of KeyNotFoundError around each look-up.
  const RaidDef* FindRaidById(const std::string& id) const;
  const MapDef* FindMapById(const std::string& id) const;
  const HeroDef* FindHeroById(const std::string& id) const;
  const HeroVariantDef* FindHeroVariantById(const std::string& id) const;
  const EnemyDef* FindEnemyById(const std::string& id) const;
  const SkillDef* FindSkillById(const std::string& id) const;
  const PowerDef* FindPowerById(const std::string& id) const;
  const StatusEffectDef* FindStatusEffectById(const std::string& id) const;
  const ChestDef* FindChestById(const std::string& id) const;
  const EmoteDef* FindEmoteById(const std::string& id) const;
  const AvatarDef* FindAvatarById(const std::string& id) const;
  const QuestDef* FindQuestById(const std::string& id) const;
  const RuneDef* FindRuneById(const std::string& id) const;
  const PerkDef* FindPerkById(const std::string& id) const;

  const RarityDef* GetRarityById(Raid::RarityType rarity) const;
  std::optional<std::vector<const HeroVariantDef*>> GetVariantsByParentHero(const HeroDef* hero) const;
  // The database's set-up has ended.
  bool IsLoaded() const;

  // --- All of a kind: a new list in the database's order ------------------
  std::vector<const HeroDef*> GetAllHeroes() const;
  std::vector<const HeroVariantDef*> GetAllHeroVariants() const;
  std::vector<const EnemyDef*> GetAllEnemies() const;
  std::vector<const SkillDef*> GetAllSkills() const;
  std::vector<const PowerDef*> GetAllPowers() const;
  std::vector<const MasteryDef*> GetAllMasteries() const;
  std::vector<const StatusEffectDef*> GetAllStatusEffects() const;
  std::vector<const RarityDef*> GetAllRarities() const;
  std::vector<const ElementDef*> GetAllElements() const;
  std::vector<const ChestDef*> GetAllChests() const;
  std::vector<const EditionDef*> GetAllEditions() const;
  std::vector<const CostDef*> GetAllCosts() const;
  std::vector<const CustomImageDef*> GetAllCustomImages() const;
  std::vector<const MissionDef*> GetAllMissions() const;
  std::vector<const EmoteDef*> GetAllEmotes() const;
  std::vector<const AvatarDef*> GetAllAvatars() const;
  std::vector<const QuestDef*> GetAllQuests() const;
  std::vector<const RuneDef*> GetAllRunes() const;
  std::vector<const PerkDef*> GetAllPerks() const;
  std::vector<const MapDef*> GetAllMaps() const;
  // Ordered by id (ascending, ordinal), whatever the delivery order.
  std::vector<const RaidDef*> GetAllRaids() const;

  // --- Data assets: absent before the set-up loaded them ------------------
  const DescriptionsHolder* GetDescriptionsHolder() const;
  const LeagueAssetsConfigurator* GetLeagueAssetsConfigurator() const;
  const ExpDataSDef* GetExpData() const;
  const RankingDataSDef* GetRankingData() const;
  const ProgressionRewardsDataSDef* GetProgressionRewardsData() const;
  const TolkColors* GetTolkColors() const;
  const TrackingDataConfiguration* GetTrackingDataConfiguration() const;
  const GuildIconsData* GetGuildIconsData() const;
  const PowerTiersConfiguration* GetPowerTiersConfiguration() const;
  const TutorialData* GetTutorialData() const;
  const RaidScalingConfiguration* GetRaidScalingConfiguration() const;

  // --- Derived --------------------------------------------------------------
  // The first element definition of that element; absent when none.
  const ElementDef* GetElementDef(Raid::Element element) const;
  // The first status effect definition of that kind that is not marked to
  // be left out of condition headers; absent when none.
  const StatusEffectDef* GetStatusEffectDef(Raid::StatusEffectType effect) const;
  // The keyword entry of a special effect; absent for the kinds without a
  // keyword, and (after an error line) when the keyword table lacks it.
  const KeywordConfigurationClass* GetSpecialEffectKeyword(Raid::SpecialEffectType type, bool isBuff) const;
  // The keyword identifier a special effect maps to; none for the kinds
  // without one.
  static std::optional<std::string_view> SpecialEffectKeywordId(Raid::SpecialEffectType type, bool isBuff);
};

// The definition database of the current engine; null when none is in its
// content locator (or no engine runs).
const AddressableManager* CurrentDefinitionDatabase();

namespace GameUtils {

// The one look-up facade of the process.
const GameDataLookup& GameData();

}  // namespace GameUtils
