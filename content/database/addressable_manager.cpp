/*
 * Brings the game definitions into memory in a fixed sequence and then answers look-ups from the
 * filled tables. Set-up is a coroutine that starts a step's loads, waits until m_PendingLoads is
 * back to zero and only then goes on, so the counter must be raised and lowered exactly once per
 * load. Load callbacks hold a weak pointer to alive_ and do nothing once the manager is gone. When
 * all tables are full, the id references are linked, the descriptions translated and the
 * simulator's database built, in that order. VisitLabels ties each label to its table and serves
 * loading, linking, reference checks and the summary alike.
 */
#include "content/database/addressable_manager.h"

#include <functional>
#include <string>
#include <utility>

#include "content/convert/client_game_database.h"
#include "content/convert/sim_data_converter.h"
#include "content/database/loading_screen.h"
#include "content/database/reference_fields.h"
#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/cost_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/edition_def.h"
#include "content/defs/element_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/map_def.h"
#include "content/defs/mastery_def.h"
#include "content/defs/mission_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/locator/content_locator.h"
#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"

namespace {

namespace Events = GameUtils::TrackingEvents;

constexpr std::string_view kAssetsStageTerm = "LOGIN/TID_ASSETS";
constexpr std::string_view kDefinitionsTerm = "LOGIN/TID_DEFINITIONS";

}  // namespace

// Resolves the links of one definition at a time, naming it in the error
// line of a link to an unknown id.
class AddressableManager::Linker : public DefLinker {
 public:
  explicit Linker(const AddressableManager& database) : database_(database) {}

  // Must come before LinkFields for each definition, since an error line reads the name and id
  // through this pointer.
  void SetCurrent(const Def& def) { current_ = &def; }

 protected:
  // Finds the table whose kind tag equals `kind` and looks the id up there. An empty id means no
  // reference and gives null without an error. A kind that no table holds also gives null
  // silently; only an id missing from a known table is reported.
  const void* Check(const void* kind, std::string_view field, const std::string& id) override {
    if (id.empty()) return nullptr;
    bool known = false;
    const void* found = nullptr;
    VisitLabels(database_, [&](std::string_view, const auto& table) {
      using Kind = typename std::remove_cvref_t<decltype(table)>::value_type;
      // VisitLabels cannot be stopped early, so once the table is found the remaining visits
      // return here.
      if (known || kind != DefKindTag<Kind>()) return;
      known = true;
      found = table.Find(id);
    });
    if (known && found == nullptr) ReportUnknown(field, id);
    return found;
  }

 private:
  void ReportUnknown(std::string_view field, const std::string& id) const {
    // The catalogue is searched by the definition's name, only to tell which source file holds the
    // bad reference.
    const engine::CatalogueEntry* entry =
        database_.GetEngine().Facility<engine::Assets>().GetCatalogue().Find(current_->Name);
    const std::string file = entry != nullptr ? entry->source : std::string("(unknown file)");
    GameUtils::GameLog::LogError("Unknown reference in " + file + ": definition " + current_->Name + " (" +
                                 current_->m_Id + "), field " + std::string(field) + ", id " + id);
  }

  const AddressableManager& database_;
  const Def* current_ = nullptr;
};

// The position in this array is what pairs a label with its table in VisitLabels: index 3,
// "hero_aspect", fills m_HeroVariants. Moving an entry here without moving its line there would
// load a kind into the wrong table.
const std::array<std::string_view, AddressableManager::kLabelCount>& AddressableManager::Labels() {
  static const std::array<std::string_view, kLabelCount> labels = {
      "raid",        "map",           "hero",   "hero_aspect", "enemy", "skill",   "power",
      "mastery",     "status_effect", "rarity", "element",     "chest", "edition", "cost",
      "customImage", "mission",       "emote",  "avatar",      "quest", "rune",    "perk"};
  return labels;
}

// One line per label, in load order: a new kind is one more line here.
template <class Self, class Visit>
void AddressableManager::VisitLabels(Self& self, Visit&& visit) {
  // Each table has its own type, so a visitor must be generic in its second parameter. A const
  // Self hands out const tables.
  const auto& labels = Labels();
  visit(labels[0], self.m_Raids);
  visit(labels[1], self.m_Maps);
  visit(labels[2], self.m_Heroes);
  visit(labels[3], self.m_HeroVariants);
  visit(labels[4], self.m_Enemies);
  visit(labels[5], self.m_Skills);
  visit(labels[6], self.m_Powers);
  visit(labels[7], self.m_Masteries);
  visit(labels[8], self.m_StatusEffects);
  visit(labels[9], self.m_Rarities);
  visit(labels[10], self.m_Elements);
  visit(labels[11], self.m_Chests);
  visit(labels[12], self.m_Editions);
  visit(labels[13], self.m_Costs);
  visit(labels[14], self.m_CustomImages);
  visit(labels[15], self.m_Missions);
  visit(labels[16], self.m_Emotes);
  visit(labels[17], self.m_Avatars);
  visit(labels[18], self.m_Quests);
  visit(labels[19], self.m_Runes);
  visit(labels[20], self.m_Perks);
}

AddressableManager::AddressableManager() = default;
// alive_ is declared last and so destroyed first, which expires the weak pointers in pending
// callbacks before the tables they would write to are gone.
AddressableManager::~AddressableManager() = default;

engine::Task AddressableManager::Setup() {
  // Cleared so that SetupDefinitions does its work again when Setup is run once more.
  m_DefsLoaded = false;
  TrackSetup(Events::AddressableManager, true);
  engine::Engine& engine = GetEngine();
  ContentOf(engine).database.Fill(*this);
  engine::Assets& assets = engine.Facility<engine::Assets>();

  const engine::Handle<engine::Unit> initialisation = assets.Initialize();
  for (;;) {
    const float progress = initialisation.PercentComplete();
    // The cast cuts the fraction off: 0.426 shows as 42%.
    const int percent = static_cast<int>(progress * 100.0f);
    LoadingScreenOf(engine).SetRealLoading(
        GameUtils::GetTranslationOrTerm(kAssetsStageTerm) + ": " + std::to_string(percent) + "%", progress, 1.0f);
    // Tested after the message is shown, so the last progress value reaches the screen, even when
    // the initialisation is already done on the first pass.
    if (initialisation.IsDone()) break;
    co_await engine::NextFrame();
  }
  // A failure ends the set-up here: no definition is loaded, and neither m_IsLoaded nor the
  // closing tracking event is reached.
  if (!initialisation.Succeeded()) {
    GameUtils::GameLog::LogError("---- The initialisation of the asset system failed ----", true);
    GameUtils::GameLog::LogError(initialisation.Error());
    co_return;
  }
  assets.Release(initialisation);
  LoadingScreenOf(engine).CancelUpdateGPUMsg();
  co_await SetupDefinitions();
  // Says that the set-up ran through, not that every asset arrived: failed data assets are logged
  // and passed over.
  m_IsLoaded = true;
  TrackSetup(Events::AddressableManager, false);
}

engine::Task AddressableManager::SetupDefinitions() {
  if (m_DefsLoaded) co_return;
  int step = 0;
  TrackSetup(Events::AddressableManagerDefinitions, true);
  const auto idle = [this] { return m_PendingLoads <= 0; };

  // The descriptions show no progress of their own.
  m_PendingLoads = 1;
  // LoadDataAsset only counts down, so its caller raises the counter first. Set to 1 after a load
  // that had finished at once, the counter would stay at 1 and the wait would not end.
  LoadDataAsset(DataAsset::Descriptions);
  step = 1;
  co_await engine::Until(idle);
  // Needs the holder from the wait above, which names the tables; the second wait is for the
  // tables themselves.
  LoadDescriptionTables();
  co_await engine::Until(idle);

  // Starts at 1 because index 0 is the descriptions. The eleven assets show steps 1 to 11 and the
  // labels 12 to 32, which must add up to kProgressSteps. A step is shown before its load, so
  // 32/32 appears while the last label is still loading.
  for (std::size_t index = 1; index < kDataAssetCount; ++index) {
    ShowProgress(step);
    ++m_PendingLoads;
    LoadDataAsset(static_cast<DataAsset>(index));
    ++step;
    co_await engine::Until(idle);
  }

  // A co_await inside the visitor would belong to the lambda and not to this coroutine. The loads
  // are therefore collected as plain functions first and awaited in the loop below.
  std::vector<std::function<void()>> labelLoads;
  VisitLabels(*this, [&](std::string_view label, auto& table) {
    labelLoads.emplace_back([this, label, &table] { LoadByLabel(std::string(label), table); });
  });
  for (const std::function<void()>& load : labelLoads) {
    ShowProgress(step);
    load();
    ++step;
    co_await engine::Until(idle);
  }

  // Waits for all labels, because a definition may refer to a kind that is loaded after its own.
  LinkReferences();
  // The description tables take their translations here, before the
  // simulator's database is built from the definitions.
  TranslateDescriptionTables();
  // Set before the simulator's database is built, and kept if that fails, since LoadGameDatabase
  // logs the exception and returns. A further call of SetupDefinitions then returns at once.
  m_DefsLoaded = true;
  SlotsOf(GetEngine()).statusEffectKinds.Fill(*this);
  LoadingScreenOf(GetEngine()).SetFakeLoading();
  LoadGameDatabase();
  TrackSetup(Events::AddressableManagerDefinitions, false);
}

template <class T>
void AddressableManager::LoadByLabel(const std::string& label, DefinitionTable<T>& table) {
  // Raised here and not by the caller, unlike for LoadDataAsset.
  ++m_PendingLoads;
  const std::weak_ptr<char> alive = alive_;
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  const auto handle = assets.LoadByLabels<T>(
      {label}, engine::LabelMerge::Intersection, [alive, &table](const std::shared_ptr<const T>& def) {
        if (alive.expired() || def == nullptr) return;
        const Def& base = *def;
        // Add answers null when the definition was stored, or the entry that already holds the id.
        // The first one delivered stays and the later one is only logged.
        const auto* kept = table.Add(def, base, base.m_Id);
        if (kept == nullptr) return;
        GameUtils::GameLog::LogError("Trying to add asset with name " + base.Name + " and id " + base.m_Id +
                                         ", but the asset with name " + kept->base->Name + " already has that id",
                                     true);
      });
  // The outcome is not looked at, so a label whose load fails still lets the set-up go on.
  handle.OnCompleted([this, alive](const auto&) {
    if (!alive.expired()) --m_PendingLoads;
  });
}

void AddressableManager::LoadGameDatabase() {
  // A database the simulator refuses leaves the one loaded before in place.
  try {
    GameDatabaseOf(GetEngine()).Load(SimDataConverter::CreateGameDatabase());
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError(std::string("The game database could not be loaded: ") + error.what(), true);
  }
}

void AddressableManager::LoadDataAsset(DataAsset asset) {
  const std::string address = AddressOf(asset);
  const std::weak_ptr<char> alive = alive_;
  const auto handle = GetEngine().Facility<engine::Assets>().Load<engine::JsonAsset>(address);
  // Whatever the outcome the load counts down, so that the step's wait
  // ends; a failed asset stays absent and set-up goes on without it.
  handle.OnCompleted([this, alive, asset, address](const engine::Handle<engine::JsonAsset>& done) {
    // The counter is a member too, so it is left alone once the manager is gone.
    if (alive.expired()) return;
    if (done.Succeeded()) {
      m_DataAssets[static_cast<std::size_t>(asset)] = done.Shared();
      // Runs before the countdown, so that the step waiting on the counter finds the typed asset
      // already read.
      ReadTyped(asset, address);
    } else {
      GameUtils::GameLog::LogError("Error when loading asset " + address, true);
    }
    --m_PendingLoads;
  });
}

const std::string& AddressableManager::AddressOf(DataAsset asset) const {
  switch (asset) {
    case DataAsset::Descriptions:
      return m_DescriptionsReference;
    case DataAsset::LeagueAssets:
      return m_LeagueAssetsReference;
    case DataAsset::PowerTiersConfiguration:
      return m_PowerTiersConfigurationReference;
    case DataAsset::TutorialData:
      return m_TutorialDataReference;
    case DataAsset::RaidScalingConfiguration:
      return m_RaidScalingConfigurationReference;
    case DataAsset::ExpData:
      return m_ExpDataReference;
    case DataAsset::RankingData:
      return m_RankingDataReference;
    case DataAsset::RankingRewardsData:
      return m_RankingRewardsDataReference;
    case DataAsset::TolkColors:
      return m_TolkColorsReference;
    case DataAsset::TrackingDataConfiguration:
      return m_TrackingDataConfigurationReference;
    case DataAsset::GuildIconsData:
      return m_GuildIconsDataReference;
    // Leaves the switch for the final return, which gives every path of the function a value.
    case DataAsset::GameTips:
      break;
  }
  return m_GameTipsReference;
}

const engine::JsonAsset* AddressableManager::GetDataAsset(DataAsset asset) const {
  return m_DataAssets[static_cast<std::size_t>(asset)].get();
}

void AddressableManager::ShowProgress(int step) {
  LoadingScreenOf(GetEngine())
      .SetRealLoading(GameUtils::GetTranslationOrTerm(kDefinitionsTerm) + ": " + std::to_string(step) + "/" +
                          std::to_string(kProgressSteps),
                      static_cast<float>(step), static_cast<float>(kProgressSteps));
}

void AddressableManager::LinkReferences() {
  Linker linker(*this);
  VisitLabels(std::as_const(*this), [&](std::string_view, const auto& table) {
    using Kind = typename std::remove_cvref_t<decltype(table)>::value_type;
    // Kinds without a LinkFields overload are skipped at compile time. An overload that is not
    // declared before this point would therefore go unnoticed, and its links would stay unset.
    if constexpr (requires(DefLinker & link, const Kind& def) { LinkFields(link, def); }) {
      for (const auto& item : table) {
        linker.SetCurrent(*item.second.base);
        LinkFields(linker, *item.second.def);
      }
    }
  });
}

// --- Look-ups --------------------------------------------------------------

const RaidDef& AddressableManager::GetRaidById(const std::string& id) const { return m_Raids.Get(id); }
const MapDef& AddressableManager::GetMapById(const std::string& id) const { return m_Maps.Get(id); }

// Tries the heroes first, then the variants. An id in neither table throws from the second
// look-up, and when it lacks "variant", as "hero_9999" does, an error line is logged before that.
const HeroDef& AddressableManager::GetHeroById(const std::string& id) const {
  if (const HeroDef* hero = m_Heroes.Find(id)) return *hero;
  const HeroVariantDef& variant = GetHeroVariantById(id);
  if (const HeroDef* parent = variant.m_ParentHero.Get()) return *parent;
  // A variant whose parent did not load (its reference was named when
  // linking): no hero to answer.
  throw Raid::KeyNotFoundError("the hero variant " + id + " has no loaded parent hero");
}

const HeroVariantDef& AddressableManager::GetHeroVariantById(const std::string& id) const {
  // Only a warning on the id's spelling: the look-up still runs and alone decides the result.
  if (id.find("variant") == std::string::npos) {
    GameUtils::GameLog::LogError("Trying to get a variant giving a base HeroDef id", true);
  }
  return m_HeroVariants.Get(id);
}

const EnemyDef& AddressableManager::GetEnemyById(const std::string& id) const { return m_Enemies.Get(id); }
const SkillDef& AddressableManager::GetSkillById(const std::string& id) const { return m_Skills.Get(id); }
const PowerDef& AddressableManager::GetPowerById(const std::string& id) const { return m_Powers.Get(id); }
const MasteryDef& AddressableManager::GetMasteryById(const std::string& id) const { return m_Masteries.Get(id); }
const StatusEffectDef& AddressableManager::GetStatusEffectById(const std::string& id) const {
  return m_StatusEffects.Get(id);
}
const RarityDef& AddressableManager::GetRarityById(const std::string& id) const { return m_Rarities.Get(id); }
const ElementDef& AddressableManager::GetElementsById(const std::string& id) const { return m_Elements.Get(id); }
const ChestDef& AddressableManager::GetChestById(const std::string& id) const { return m_Chests.Get(id); }
const EditionDef& AddressableManager::GetEditionById(const std::string& id) const { return m_Editions.Get(id); }
const CostDef& AddressableManager::GetCostById(const std::string& id) const { return m_Costs.Get(id); }

const CustomImageDef* AddressableManager::GetCustomImageById(const std::string& id) const {
  const CustomImageDef* image = m_CustomImages.Find(id);
  if (image == nullptr) {
    GameUtils::GameLog::LogError("Trying to get the CustomImageDef of id " + id + ", which doesn't exist", true);
  }
  return image;
}

const MissionDef& AddressableManager::GetMissionById(const std::string& id) const { return m_Missions.Get(id); }
const EmoteDef& AddressableManager::GetEmoteById(const std::string& id) const { return m_Emotes.Get(id); }
const AvatarDef& AddressableManager::GetAvatarById(const std::string& id) const { return m_Avatars.Get(id); }
const QuestDef& AddressableManager::GetQuestById(const std::string& id) const { return m_Quests.Get(id); }
const RuneDef& AddressableManager::GetRuneById(const std::string& id) const { return m_Runes.Get(id); }
const PerkDef& AddressableManager::GetPerkById(const std::string& id) const { return m_Perks.Get(id); }

const RarityDef* AddressableManager::GetRarityById(Raid::RarityType rarity) const {
  // The table is keyed by id, so finding a rarity value takes a scan, and the first match in table
  // order wins.
  for (const auto& [id, entry] : m_Rarities) {
    if (entry.base->m_Rarity == rarity) return entry.def.get();
  }
  return nullptr;
}

const ElementDef* AddressableManager::FindElementDef(Raid::Element element) const {
  for (const auto& [id, entry] : m_Elements) {
    if (entry.base->m_Element == element) return entry.def.get();
  }
  return nullptr;
}

std::optional<Raid::Expiration> AddressableManager::GetExpiration(std::string_view statusEffectId) const {
  const StatusEffectDef* effect = m_StatusEffects.Find(std::string(statusEffectId));
  // An unknown effect is an ordinary answer here, with no log line and no exception.
  if (effect == nullptr) return std::nullopt;
  return effect->m_Expiration;
}

std::optional<std::vector<const HeroVariantDef*>> AddressableManager::GetVariantsByParentHero(
    const HeroDef* hero) const {
  if (hero == nullptr) return std::nullopt;
  std::vector<const HeroVariantDef*> variants;
  for (const HeroVariantDef* variant : m_HeroVariants.All()) {
    // Compares addresses, so `hero` must be the object held by this manager; a copy with the same
    // id gets an empty list. Variants whose parent was not resolved match no hero.
    if (variant->m_ParentHero.Get() == hero) variants.push_back(variant);
  }
  return variants;
}

std::vector<AddressableManager::LabelSummary> AddressableManager::Summarise() const {
  std::vector<LabelSummary> summary;
  VisitLabels(*this, [&](std::string_view label, const auto& table) {
    // A label without definitions still gets its line, with an empty list. The pointers refer to
    // objects that the tables keep.
    LabelSummary line{label, {}};
    for (const auto& item : table) line.defs.push_back(item.second.base);
    summary.push_back(std::move(line));
  });
  return summary;
}
