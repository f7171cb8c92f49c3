// `AddressableManager`: the database of game definitions. Its set-up brings
// up the asset platform, loads the twelve data assets by their addresses,
// then every definition of the twenty-one labels, one label at a time, keeps
// each kind by id in delivery order and links the id references between
// definitions. From then on it answers the look-ups of one definition by id
// and of all definitions of a kind; nothing is ever unloaded.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/database/definition_table.h"
#include "content/locator/definition_database.h"
#include "core/base/manager.h"
#include "core/slots/status_effect_kinds.h"
#include "engine/assets/assets.h"
#include "sim/records/enums.h"

class Def;
class RaidDef;
class MapDef;
class HeroDef;
class HeroVariantDef;
class EnemyDef;
class SkillDef;
class PowerDef;
class MasteryDef;
class StatusEffectDef;
class RarityDef;
class ElementDef;
class ChestDef;
class EditionDef;
class CostDef;
class CustomImageDef;
class MissionDef;
class EmoteDef;
class AvatarDef;
class QuestDef;
class RuneDef;
class PerkDef;

// The data assets whose classes belong to their users; until a user adds
// its class (and reader), the asset is kept as it is written and the typed
// getter answers absent.
class TipsSystem;
class DescriptionsHolder;
class LeagueAssetsConfigurator;
class ExpDataSDef;
class RankingDataSDef;
class ProgressionRewardsDataSDef;
class TolkColors;
class TrackingDataConfiguration;
class GuildIconsData;
class PowerTiersConfiguration;
class TutorialData;
class RaidScalingConfiguration;

class AddressableManager : public Manager, public DefinitionDatabase, public StatusEffectKinds {
 public:
  // The data assets, in the order the set-up loads them (the descriptions
  // first, the tips last).
  enum class DataAsset : std::uint8_t {
    Descriptions,
    LeagueAssets,
    PowerTiersConfiguration,
    TutorialData,
    RaidScalingConfiguration,
    ExpData,
    RankingData,
    RankingRewardsData,
    TolkColors,
    TrackingDataConfiguration,
    GuildIconsData,
    GameTips,
  };
  static constexpr std::size_t kDataAssetCount = 12;
  static constexpr std::size_t kLabelCount = 21;
  // The loads that show progress: every data asset but the descriptions,
  // and every label.
  static constexpr int kProgressSteps = 32;

  // The labels in load order.
  static const std::array<std::string_view, kLabelCount>& Labels();

  AddressableManager();
  ~AddressableManager() override;

  // The twelve addresses, one per data asset (the catalogue's addresses of
  // the sample content unless set otherwise).
  std::string m_DescriptionsReference = "DescriptionsHolder";
  std::string m_LeagueAssetsReference = "LeagueAssetsConfigurator";
  std::string m_ExpDataReference = "ExpData";
  std::string m_RankingDataReference = "RankingData";
  std::string m_RankingRewardsDataReference = "ProgressionRewardsData";
  std::string m_TolkColorsReference = "TolkColors";
  std::string m_TrackingDataConfigurationReference = "TrackingDataConfiguration";
  std::string m_GuildIconsDataReference = "GuildIconsData";
  std::string m_PowerTiersConfigurationReference = "PowerTiersConfiguration";
  std::string m_TutorialDataReference = "TutorialData";
  std::string m_RaidScalingConfigurationReference = "RaidScalingConfiguration";
  std::string m_GameTipsReference = "GameTips";

  // Loads started during set-up and not yet finished.
  std::int32_t m_PendingLoads = 0;
  // Every definition is in (and linked).
  bool m_DefsLoaded = false;

  engine::Task Setup() override;
  engine::Task SetupDefinitions();

  // --- Look-ups by id: an unknown id throws Raid::KeyNotFoundError --------
  const RaidDef& GetRaidById(const std::string& id) const;
  const MapDef& GetMapById(const std::string& id) const;
  // A hero, or for a variant's id the variant's parent hero.
  const HeroDef& GetHeroById(const std::string& id) const;
  // Logs an error first when the id does not contain "variant".
  const HeroVariantDef& GetHeroVariantById(const std::string& id) const;
  const EnemyDef& GetEnemyById(const std::string& id) const;
  const SkillDef& GetSkillById(const std::string& id) const;
  const PowerDef& GetPowerById(const std::string& id) const;
  const MasteryDef& GetMasteryById(const std::string& id) const;
  const StatusEffectDef& GetStatusEffectById(const std::string& id) const;
  const RarityDef& GetRarityById(const std::string& id) const;
  const ElementDef& GetElementsById(const std::string& id) const;
  const ChestDef& GetChestById(const std::string& id) const;
  const EditionDef& GetEditionById(const std::string& id) const;
  const CostDef& GetCostById(const std::string& id) const;
  // Absent, after one error line, for an unknown id.
  const CustomImageDef* GetCustomImageById(const std::string& id) const;
  const MissionDef& GetMissionById(const std::string& id) const;
  const EmoteDef& GetEmoteById(const std::string& id) const;
  const AvatarDef& GetAvatarById(const std::string& id) const;
  const QuestDef& GetQuestById(const std::string& id) const;
  const RuneDef& GetRuneById(const std::string& id) const;
  const PerkDef& GetPerkById(const std::string& id) const;

  // The first rarity definition of that rarity; absent when none.
  const RarityDef* GetRarityById(Raid::RarityType rarity) const;
  // Absent for no hero; else every variant whose parent is that very hero.
  std::optional<std::vector<const HeroVariantDef*>> GetVariantsByParentHero(const HeroDef* hero) const;

  // --- All of a kind: a new list in delivery order ------------------------
  std::vector<const RaidDef*> GetAllRaids() const { return m_Raids.All(); }
  std::vector<const RaidDef*> GetAllRaidsOrderedById() const { return m_Raids.AllOrderedById(); }
  std::vector<const MapDef*> GetAllMaps() const { return m_Maps.All(); }
  std::vector<const HeroDef*> GetAllHeroes() const { return m_Heroes.All(); }
  std::vector<const HeroVariantDef*> GetAllHeroVariants() const { return m_HeroVariants.All(); }
  std::vector<const EnemyDef*> GetAllEnemies() const { return m_Enemies.All(); }
  std::vector<const SkillDef*> GetAllSkills() const { return m_Skills.All(); }
  std::vector<const PowerDef*> GetAllPowers() const { return m_Powers.All(); }
  std::vector<const MasteryDef*> GetAllMasteries() const { return m_Masteries.All(); }
  std::vector<const StatusEffectDef*> GetAllStatusEffects() const { return m_StatusEffects.All(); }
  std::vector<const RarityDef*> GetAllRarities() const { return m_Rarities.All(); }
  std::vector<const ElementDef*> GetAllElements() const { return m_Elements.All(); }
  std::vector<const ChestDef*> GetAllChests() const { return m_Chests.All(); }
  std::vector<const EditionDef*> GetAllEditions() const { return m_Editions.All(); }
  std::vector<const CostDef*> GetAllCosts() const { return m_Costs.All(); }
  std::vector<const CustomImageDef*> GetAllCustomImages() const { return m_CustomImages.All(); }
  std::vector<const MissionDef*> GetAllMissions() const { return m_Missions.All(); }
  std::vector<const EmoteDef*> GetAllEmotes() const { return m_Emotes.All(); }
  std::vector<const AvatarDef*> GetAllAvatars() const { return m_Avatars.All(); }
  std::vector<const QuestDef*> GetAllQuests() const { return m_Quests.All(); }
  std::vector<const RuneDef*> GetAllRunes() const { return m_Runes.All(); }
  std::vector<const PerkDef*> GetAllPerks() const { return m_Perks.All(); }

  // --- Data assets ---------------------------------------------------------
  // The asset as the catalogue writes it; absent before it loaded (or when
  // its load failed).
  const engine::JsonAsset* GetDataAsset(DataAsset asset) const;
  // The typed assets: absent until their classes exist, and while the asset
  // is absent or its record could not be read into its class.
  // The holder with the description tables it names, as loaded (and, once
  // the definitions are in, translated).
  const DescriptionsHolder* GetDescriptions() const { return m_Descriptions.get(); }
  const TipsSystem* GetTipsSystem() const { return Typed<TipsSystem>(DataAsset::GameTips); }
  const LeagueAssetsConfigurator* GetLeagueAssetsConfig() const {
    return Typed<LeagueAssetsConfigurator>(DataAsset::LeagueAssets);
  }
  const ExpDataSDef* GetExperienceData() const { return Typed<ExpDataSDef>(DataAsset::ExpData); }
  const RankingDataSDef* GetRankingData() const { return Typed<RankingDataSDef>(DataAsset::RankingData); }
  const ProgressionRewardsDataSDef* GetProgressionRewardsData() const {
    return Typed<ProgressionRewardsDataSDef>(DataAsset::RankingRewardsData);
  }
  const TolkColors* GetTolkColors() const { return Typed<TolkColors>(DataAsset::TolkColors); }
  const TrackingDataConfiguration* GetTrackingDataConfig() const {
    return Typed<TrackingDataConfiguration>(DataAsset::TrackingDataConfiguration);
  }
  const GuildIconsData* GetGuildIconsData() const { return Typed<GuildIconsData>(DataAsset::GuildIconsData); }
  const PowerTiersConfiguration* GetPowerTiersConfiguration() const {
    return Typed<PowerTiersConfiguration>(DataAsset::PowerTiersConfiguration);
  }
  const TutorialData* GetTutorialData() const { return Typed<TutorialData>(DataAsset::TutorialData); }
  const RaidScalingConfiguration* GetRaidScalingConfiguration() const {
    return Typed<RaidScalingConfiguration>(DataAsset::RaidScalingConfiguration);
  }

  // --- What definitions ask of each other ----------------------------------
  const RarityDef* FindRarityDef(Raid::RarityType rarity) const override { return GetRarityById(rarity); }
  const ElementDef* FindElementDef(Raid::Element element) const override;
  // The expiration a status effect definition declares (for the fight's
  // status display, which reaches it through core's slot once loaded).
  std::optional<Raid::Expiration> GetExpiration(std::string_view statusEffectId) const override;

  // --- Scene objects made from asset references (asset_instantiation.cpp) --
  // Makes the asset under `parent`; on success the instance gets a
  // ReleaseOnDestroy (unless skipped), then `callback` runs. A failure is
  // passed to the game log's information level only.
  void InstantiateAsset(const std::string& reference, engine::Object* parent,
                        std::function<void(engine::Object&)> callback, bool skipReleaseOnDestroy = false);
  // The platform's handle, for callers that wait on it; nothing is added.
  engine::Handle<engine::Object> InstantiateAsset(const std::string& reference, engine::Object* parent);
  // As the callback form, but the instance stays inactive until the end of
  // the frame it was made in; then it is activated and `callback` runs.
  void InstantiateAssetWithDelay(const std::string& reference, engine::Object* parent,
                                 std::function<void(engine::Object&)> callback = {});
  // Destroys the instance and gives its asset back; an instance not made
  // here (or given back already) is ignored.
  void ReleaseInstance(engine::Object& instance);

  // Each label with its definitions (as their base), in load order.
  struct LabelSummary {
    std::string_view label;
    std::vector<const Def*> defs;
  };
  std::vector<LabelSummary> Summarise() const;

 private:
  class Linker;

  // Calls `visit(label, table)` for each label in load order (`Self` is
  // the manager, const or not).
  template <class Self, class Visit>
  static void VisitLabels(Self& self, Visit&& visit);

  // Starts loading every definition of the label into the table.
  template <class T>
  void LoadByLabel(const std::string& label, DefinitionTable<T>& table);
  // Starts loading one data asset into its place.
  void LoadDataAsset(DataAsset asset);
  const std::string& AddressOf(DataAsset asset) const;
  // Reads a loaded data asset into its class, when the class exists; a
  // record of another type, or one that cannot be read, is an error line
  // and leaves the typed asset absent.
  void ReadTyped(DataAsset asset, const std::string& address);
  template <class T>
  const T* Typed(DataAsset asset) const {
    return static_cast<const T*>(m_TypedAssets[static_cast<std::size_t>(asset)].get());
  }
  void ShowProgress(int step);
  void LinkReferences();
  // Converts the definitions into the client's simulator database.
  void LoadGameDatabase();
  // Loads the tables the holder names into the manager's own holder;
  // translates them in the order condition, keyword, mastery,
  // miscellaneous, skill.
  void LoadDescriptionTables();
  template <class T>
  void LoadDescriptionTable(const std::string& address, std::shared_ptr<T>& table);
  void TranslateDescriptionTables();
  engine::Task ActivateAtEndOfFrame(engine::Ref<engine::Object> instance,
                                    std::function<void(engine::Object&)> callback);

  DefinitionTable<RaidDef> m_Raids;
  DefinitionTable<MapDef> m_Maps;
  DefinitionTable<HeroDef> m_Heroes;
  DefinitionTable<HeroVariantDef> m_HeroVariants;
  DefinitionTable<EnemyDef> m_Enemies;
  DefinitionTable<SkillDef> m_Skills;
  DefinitionTable<PowerDef> m_Powers;
  DefinitionTable<MasteryDef> m_Masteries;
  DefinitionTable<StatusEffectDef> m_StatusEffects;
  DefinitionTable<RarityDef> m_Rarities;
  DefinitionTable<ElementDef> m_Elements;
  DefinitionTable<ChestDef> m_Chests;
  DefinitionTable<EditionDef> m_Editions;
  DefinitionTable<CostDef> m_Costs;
  DefinitionTable<CustomImageDef> m_CustomImages;
  DefinitionTable<MissionDef> m_Missions;
  DefinitionTable<EmoteDef> m_Emotes;
  DefinitionTable<AvatarDef> m_Avatars;
  DefinitionTable<QuestDef> m_Quests;
  DefinitionTable<RuneDef> m_Runes;
  DefinitionTable<PerkDef> m_Perks;

  std::array<std::shared_ptr<const engine::JsonAsset>, kDataAssetCount> m_DataAssets;
  std::array<std::shared_ptr<const void>, kDataAssetCount> m_TypedAssets;
  std::shared_ptr<DescriptionsHolder> m_Descriptions;
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};
