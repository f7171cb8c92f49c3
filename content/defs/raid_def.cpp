/*
 * Turns a raid definition's data into the configuration a local match is simulated with, and names
 * the members to read and the references to link. GetSimConfig first settles which family the mode
 * belongs to, then asks GetDataFaults whether the data suits it, and only then builds the raid
 * part, the endless part or neither. The builders copy ids and numbers out of the definition.
 * ReadFields and LinkFields do not look at m_TypeOfRaid, so members that the current mode ignores
 * are still read and linked.
 */
#include "content/defs/raid_def.h"

#include <algorithm>
#include <utility>

#include "core/log/game_log.h"
#include "sim/json/json.h"

namespace {

// The string is the member's name in the data, so it has to stay as it is when only the C++ field
// is renamed. R is deduced, so one list can be instantiated for a const or a mutable record.
template <class V, class R>
void DialogueFields(V& visit, R& r) {
  visit("m_Stage", r.m_Stage);
  visit("m_TurnInStage", r.m_TurnInStage);
  visit("m_DialogueData", r.m_DialogueData);
}

template <class V, class R>
void BubbleFields(V& visit, R& r) {
  visit("m_Stage", r.m_Stage);
  visit("m_TurnInStage", r.m_TurnInStage);
  visit("m_CharacterPosition", r.m_CharacterPosition);
  visit("m_Text", r.m_Text);
}

template <class V, class R>
void VariantFields(V& visit, R& r) {
  visit("m_MapDef", r.m_MapDef);
  visit("m_UnlockElo", r.m_UnlockElo);
}

template <class V, class R>
void ModifierFields(V& visit, R& r) {
  visit("m_League", r.m_League);
  visit("m_Powers", r.m_Powers);
}

template <class V, class R>
void StageFields(V& visit, R& r) {
  visit("m_Enemies", r.m_Enemies);
}

template <class V, class R>
void EndlessStageFields(V& visit, R& r) {
  visit("m_MinimumFloor", r.m_MinimumFloor);
  visit("m_Enemies", r.m_Enemies);
}

template <class V, class R>
void EndlessFields(V& visit, R& r) {
  visit("m_PossibleStages", r.m_PossibleStages);
  visit("m_StagesPerFloor", r.m_StagesPerFloor);
  visit("m_PossibleBosses", r.m_PossibleBosses);
  visit("m_EnemiesStatsMultiplierPerFloor", r.m_EnemiesStatsMultiplierPerFloor);
  visit("m_BossStatsMultiplierPerFloor", r.m_BossStatsMultiplierPerFloor);
  visit("m_RewardPerFloor", r.m_RewardPerFloor);
}

// Order, duplicates and empty ids are kept, so entry i of the result belongs to link i. Only m_Id
// is read; the definition behind a link is not needed.
template <class T>
std::vector<std::string> IdsOf(const std::vector<DefLink<T>>& refs) {
  std::vector<std::string> ids;
  ids.reserve(refs.size());
  for (const DefLink<T>& ref : refs) ids.push_back(ref.m_Id);
  return ids;
}

// Each side's modifiers by league: entry L holds league L. An entry's
// place in the list does not matter; a later entry of a league wins, and a
// league no entry names keeps an empty entry.
std::vector<Raid::SimConfig::RaidPVEConfig::ModifierData> ModifiersByLeague(
    const std::optional<std::vector<RaidDef::ModifierData>>& modifiers, const std::string& raidId, const char* side) {
  // Sized up front so that a league can serve as an index, and so that an absent or short list
  // still gives four entries.
  std::vector<Raid::SimConfig::RaidPVEConfig::ModifierData> byLeague(static_cast<std::size_t>(RaidDef::kLeagues));
  if (!modifiers) return byLeague;
  // At most four entries are read: in a list of six the last two are passed over, whatever league
  // they name.
  const std::size_t read = std::min(modifiers->size(), byLeague.size());
  for (std::size_t i = 0; i < read; ++i) {
    const RaidDef::ModifierData& entry = (*modifiers)[i];
    // The league is checked as a number before it becomes an index, since an enum variable can
    // hold a value without a name. A league of 7 would index past the four slots, and -1 would
    // turn into a huge index.
    const int32_t league = Raid::ToNumber(entry.m_League);
    if (league < 0 || league >= RaidDef::kLeagues) {
      GameUtils::GameLog::LogError("Raid " + raidId + " has " + side + "[" + std::to_string(i) + "] of league " +
                                   std::to_string(league) + ", outside 0 to 3; it is skipped");
      continue;
    }
    auto& slot = byLeague[static_cast<std::size_t>(league)];
    slot.m_League = entry.m_League;
    // The power list is replaced, not extended: after two SILVER entries only the second one's
    // powers remain.
    slot.m_Powers = IdsOf(entry.m_Powers);
  }
  return byLeague;
}

std::vector<Raid::SimConfig::EndlessPVEConfig::EndlessStage> EndlessStages(
    const std::optional<std::vector<RaidDef::EndlessPVEStage>>& stages) {
  std::vector<Raid::SimConfig::EndlessPVEConfig::EndlessStage> out;
  // An absent pool gives the same empty result as a pool without stages. On the way through
  // GetSimConfig the absent one has already been refused by GetDataFaults.
  if (!stages) return out;
  for (const RaidDef::EndlessPVEStage& stage : *stages) {
    Raid::SimConfig::EndlessPVEConfig::EndlessStage record;
    record.m_MinimumFloor = stage.m_MinimumFloor;
    record.m_EnemyIds = IdsOf(stage.m_Enemies);
    out.push_back(std::move(record));
  }
  return out;
}

// Only the count is checked. An absent list counts as 0 and is reported like a short one, while
// more than four entries pass. Repeated or out-of-range leagues pass as well; ModifiersByLeague
// handles those.
void ModifierFaults(const std::optional<std::vector<RaidDef::ModifierData>>& modifiers, const char* side,
                    std::vector<std::string>& faults) {
  const std::size_t count = modifiers ? modifiers->size() : 0;
  if (count < static_cast<std::size_t>(RaidDef::kLeagues)) {
    faults.push_back(std::string(side) + " has " + std::to_string(count) + " entries, one per league (4) needed");
  }
}

}  // namespace

// The field lists sit in the unnamed namespace, so these pairings have to stand in the same file,
// below them.
CONTENT_JSON_RECORD(RaidDialogueData, DialogueFields)
CONTENT_JSON_RECORD(BubbleTextData, BubbleFields)
CONTENT_JSON_RECORD(RaidDef::RaidVariants, VariantFields)
CONTENT_JSON_RECORD(RaidDef::ModifierData, ModifierFields)
CONTENT_JSON_RECORD(RaidDef::Stage, StageFields)
CONTENT_JSON_RECORD(RaidDef::EndlessPVEStage, EndlessStageFields)
CONTENT_JSON_RECORD(RaidDef::EndlessConfig, EndlessFields)

std::optional<Raid::SimConfig> RaidDef::GetSimConfig() const {
  using Type = Raid::SimulationType;
  // The mode is settled before the data is looked at, because a mode outside the three families
  // has no configuration however complete its data is.
  const bool plain = Raid::SimConfig::IsPlainPvPType(m_TypeOfRaid);
  const bool raid = Raid::SimConfig::IsRaidPvEOrTrainingType(m_TypeOfRaid);
  const bool endless = m_TypeOfRaid == Type::ENDLESS_PVE;
  if (!plain && !raid && !endless) {
    GameUtils::GameLog::LogError("SimConfig couldn't be build correctly for raid: " + m_Id, true);
    return std::nullopt;
  }
  // This has to come before the builders: they fill gaps without complaint, and the fault list is
  // what keeps such a result from being returned.
  const std::vector<std::string> faults = GetDataFaults();
  if (!faults.empty()) {
    std::string line = "SimConfig couldn't be build correctly for raid: " + m_Id + " (";
    for (std::size_t i = 0; i < faults.size(); ++i) line += (i > 0 ? "; " : "") + faults[i];
    GameUtils::GameLog::LogError(line + ")", true);
    return std::nullopt;
  }
  // Whatever is neither raid nor endless by now is a plain mode, as the first check turned the
  // others away; the last return therefore needs no test.
  if (raid) return Raid::SimConfig(m_TypeOfRaid, m_Id, m_MaxRounds, m_Map.m_Id, GetRaidPVEConfig());
  if (endless) return Raid::SimConfig(m_TypeOfRaid, m_Id, m_MaxRounds, m_Map.m_Id, GetEndlessPVEConfig());
  return Raid::SimConfig(m_TypeOfRaid, m_Id, m_MaxRounds, m_Map.m_Id);
}

Raid::SimConfig::RaidPVEConfig RaidDef::GetRaidPVEConfig() const {
  Raid::SimConfig::RaidPVEConfig config;
  // A negative count is taken as 0, since casting it to std::size_t would ask for an enormous
  // array.
  config.m_Stages.resize(static_cast<std::size_t>(std::max(m_Stages, 0)));
  // Stops at the shorter of the two. With m_Stages 3 and two data entries the third stage stays as
  // created; with m_Stages 2 and five entries the last three are not copied.
  for (std::size_t i = 0; i < config.m_Stages.size() && i < m_StageEnemyData.size(); ++i) {
    config.m_Stages[i].m_EnemyIds = IdsOf(m_StageEnemyData[i].m_Enemies);
  }
  config.m_PlayerModifiers = ModifiersByLeague(m_PlayerModifiers, m_Id, "m_PlayerModifiers");
  config.m_EnemyModifiers = ModifiersByLeague(m_EnemyModifiers, m_Id, "m_EnemyModifiers");
  if (m_ShopPerks) config.m_ShopPerks = IdsOf(*m_ShopPerks);
  // Created even when nothing is added, so TRAINING and a raid without chests give an empty list,
  // not an absent one.
  config.m_ProgressChests.emplace();
  if (m_TypeOfRaid != Raid::SimulationType::TRAINING && m_ProgressChests) {
    for (const RaidChestsDef& chest : *m_ProgressChests) {
      Raid::RaidChest record;
      record.m_Level = chest.m_Level;
      record.m_MinDamage = chest.m_MinDamage;
      record.m_MaxDamage = chest.m_MaxDamage;
      record.m_ChestId = chest.m_ChestDef.m_Id;
      config.m_ProgressChests->push_back(std::move(record));
    }
  }
  return config;
}

Raid::SimConfig::EndlessPVEConfig RaidDef::GetEndlessPVEConfig() const {
  Raid::SimConfig::EndlessPVEConfig config;
  config.m_StagesPerFloor = m_EndlessPVEConfig.m_StagesPerFloor;
  config.m_PossibleStages = EndlessStages(m_EndlessPVEConfig.m_PossibleStages);
  config.m_PossibleBossStages = EndlessStages(m_EndlessPVEConfig.m_PossibleBosses);
  // A multiplier below 1 would shrink the enemies floor by floor.
  config.m_EnemiesStatsMultiplier = std::max(m_EndlessPVEConfig.m_EnemiesStatsMultiplierPerFloor, 1.0f);
  // The boss multiplier has the same lower bound: 1.25 stays 1.25, while 0.5 or the unset 0.0
  // becomes 1.0.
  config.m_BossStatsMultiplier = std::max(m_EndlessPVEConfig.m_BossStatsMultiplierPerFloor, 1.0f);
  if (m_EndlessPVEConfig.m_RewardPerFloor) config.m_RewardChestIds = IdsOf(*m_EndlessPVEConfig.m_RewardPerFloor);
  return config;
}

// Collects all faults instead of stopping at the first and logs nothing itself. An optional list
// is a fault when absent, not when present and empty.
std::vector<std::string> RaidDef::GetDataFaults() const {
  std::vector<std::string> faults;
  if (m_Map.m_Id.empty()) faults.emplace_back("m_Map is not set");
  if (Raid::SimConfig::IsRaidPvEOrTrainingType(m_TypeOfRaid)) {
    if (m_Stages < 0) faults.push_back("m_Stages is " + std::to_string(m_Stages) + ", below 0");
    // Testing for above 0 first keeps a negative m_Stages away from the cast, where -1 would
    // become a huge count and add a second fault. Surplus stage data is no fault.
    if (m_Stages > 0 && m_StageEnemyData.size() < static_cast<std::size_t>(m_Stages)) {
      faults.push_back("m_StageEnemyData has " + std::to_string(m_StageEnemyData.size()) + " entries for " +
                       std::to_string(m_Stages) + " stages");
    }
    ModifierFaults(m_PlayerModifiers, "m_PlayerModifiers", faults);
    ModifierFaults(m_EnemyModifiers, "m_EnemyModifiers", faults);
    if (!m_ShopPerks) faults.emplace_back("m_ShopPerks is missing");
  }
  if (m_TypeOfRaid == Raid::SimulationType::ENDLESS_PVE) {
    if (!m_EndlessPVEConfig.m_PossibleStages) faults.emplace_back("m_EndlessPVEConfig.m_PossibleStages is missing");
    if (!m_EndlessPVEConfig.m_PossibleBosses) faults.emplace_back("m_EndlessPVEConfig.m_PossibleBosses is missing");
    if (!m_EndlessPVEConfig.m_RewardPerFloor) faults.emplace_back("m_EndlessPVEConfig.m_RewardPerFloor is missing");
  }
  return faults;
}

// The result points into m_DialogueConfig, so it is valid only until that list changes or the
// definition is destroyed.
const RaidDialogueData* RaidDef::FindDialogue(int32_t stage, int32_t turn) const {
  for (const RaidDialogueData& dialogue : m_DialogueConfig) {
    // Relies on the ascending stage order: an entry behind a later stage is never reached. Turns
    // within a stage may come in any order.
    if (dialogue.m_Stage > stage) break;
    if (dialogue.m_Stage == stage && dialogue.m_TurnInStage == turn) return &dialogue;
  }
  return nullptr;
}

void ReadFields(Raid::Json::FieldReader& read, RaidDef& def) {
  read("m_ServerReady", def.m_ServerReady);
  read("m_Map", def.m_Map);
  read("m_TypeOfRaid", def.m_TypeOfRaid);
  read("m_MapVariants", def.m_MapVariants);
  read("m_RandomizeMaps", def.m_RandomizeMaps);
  read("m_RandomizeMapsELO", def.m_RandomizeMapsELO);
  read("m_AcceptsExclusivePowers", def.m_AcceptsExclusivePowers);
  read("m_MaxRounds", def.m_MaxRounds);
  read("m_BossIcon", def.m_BossIcon);
  read("m_Stages", def.m_Stages);
  read("m_StageEnemyData", def.m_StageEnemyData);
  read("m_PlayerModifiers", def.m_PlayerModifiers);
  read("m_EnemyModifiers", def.m_EnemyModifiers);
  read("m_ShopPerks", def.m_ShopPerks);
  read("m_EndlessPVEConfig", def.m_EndlessPVEConfig);
  read("m_ProgressChests", def.m_ProgressChests);
  read("m_UseCustomEnemies", def.m_UseCustomEnemies);
  read("m_EnemiesIds", def.m_EnemiesIds);
  read("m_DialogueConfig", def.m_DialogueConfig);
  read("m_BubbleTextsConfig", def.m_BubbleTextsConfig);
}

void LinkFields(DefLinker& link, const RaidDef& def) {
  // Indexes are places in the definition's own lists, not leagues or floors, so a name leads
  // straight back to the entry in the data.
  auto at = [](const char* list, std::size_t i, const char* field) {
    return std::string(list) + "[" + std::to_string(i) + "]." + field;
  };
  link("m_Map", def.m_Map);
  for (std::size_t i = 0; i < def.m_MapVariants.size(); ++i) {
    link(at("m_MapVariants", i, "m_MapDef"), def.m_MapVariants[i].m_MapDef);
  }
  for (std::size_t i = 0; i < def.m_StageEnemyData.size(); ++i) {
    link(at("m_StageEnemyData", i, "m_Enemies"), def.m_StageEnemyData[i].m_Enemies);
  }
  // std::pair's deduction turns both literals into const char*, which gives the two pairs one type
  // although the names differ in length. The lists are held by pointer, so they are not copied.
  for (const auto& [list, modifiers] :
       {std::pair{"m_PlayerModifiers", &def.m_PlayerModifiers}, std::pair{"m_EnemyModifiers", &def.m_EnemyModifiers}}) {
    // One star reaches the optional, two reach the list inside it; an absent list has nothing to
    // link.
    if (!*modifiers) continue;
    for (std::size_t i = 0; i < (*modifiers)->size(); ++i) link(at(list, i, "m_Powers"), (**modifiers)[i].m_Powers);
  }
  if (def.m_ShopPerks) link("m_ShopPerks", *def.m_ShopPerks);
  const RaidDef::EndlessConfig& endless = def.m_EndlessPVEConfig;
  for (const auto& [list, stages] : {std::pair{"m_EndlessPVEConfig.m_PossibleStages", &endless.m_PossibleStages},
                                     std::pair{"m_EndlessPVEConfig.m_PossibleBosses", &endless.m_PossibleBosses}}) {
    if (!*stages) continue;
    for (std::size_t i = 0; i < (*stages)->size(); ++i) link(at(list, i, "m_Enemies"), (**stages)[i].m_Enemies);
  }
  if (endless.m_RewardPerFloor) link("m_EndlessPVEConfig.m_RewardPerFloor", *endless.m_RewardPerFloor);
  if (def.m_ProgressChests) {
    for (std::size_t i = 0; i < def.m_ProgressChests->size(); ++i) {
      link(at("m_ProgressChests", i, "m_ChestDef"), (*def.m_ProgressChests)[i].m_ChestDef);
    }
  }
}
