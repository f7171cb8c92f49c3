/*
 * Turns facts about the player's account into achievement and statistic reports for the provider.
 * An account is first flattened by AchievementsPlayerOf into plain values, and the checks read
 * only those values, so they can be run on a hand-built player. The checks, the kill counts and
 * the by-name overloads all end in the typed EarnAchievement and ProgressStat, which need the
 * provider that Setup creates. Nothing here remembers what was already reported, so running a
 * check again repeats its reports.
 */
#include "shell/achievements/achievements_manager.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "shell/startup/setup_journal.h"
#include "sim/values/ordered_dictionary.h"

namespace shell {

namespace {

// Ties a hero's content id to the statistic its kills add to and the achievement for collecting
// its skills.
struct HeroAchievements {
  std::string_view heroId;
  AchievementStat kills;
  AchievementId skills;
};

// The size must match the rows: a missing row would be value-initialized with an empty heroId,
// which equals the heroId of a skill whose hero is unknown.
constexpr std::array<HeroAchievements, 9> kHeroes = {{
    {"hero_0001", AchievementStat::DEVEDE_KILLS, AchievementId::DEVEDE_SKILLS_15},
    {"hero_0002", AchievementStat::REEF_KILLS, AchievementId::REEF_SKILLS_15},
    {"hero_0003", AchievementStat::GIO_KILLS, AchievementId::GIO_SKILLS_15},
    {"hero_0004", AchievementStat::ZAZU_KILLS, AchievementId::ZAZU_SKILLS_15},
    {"hero_0005", AchievementStat::RAN_KILLS, AchievementId::RAN_SKILLS_15},
    {"hero_0006", AchievementStat::FREYANA_KILLS, AchievementId::FREYANA_SKILLS_15},
    {"hero_0007", AchievementStat::SERVIUS_KILLS, AchievementId::SERVIUS_SKILLS_15},
    {"hero_0008", AchievementStat::RIVARI_KILLS, AchievementId::RIVARI_SKILLS_15},
    {"hero_0009", AchievementStat::TAKEDA_KILLS, AchievementId::TAKEDA_SKILLS_15},
}};

// Counts definitions, not entries: the set swallows repeats, so two copies of one skill give 1.
// Its views point into player.skills, which must stay unchanged while it is in use.
int DistinctSkills(const AchievementsPlayer& player, auto&& keep) {
  std::set<std::string_view> ids;
  for (const auto& skill : player.skills) {
    if (keep(skill)) ids.insert(skill.definitionId);
  }
  return static_cast<int>(ids.size());
}

}  // namespace

AchievementsPlayer AchievementsPlayerOf(const Model::PlayerData& player) {
  AchievementsPlayer view;
  view.level = player.m_Level;
  view.tutorialCompleted = player.IsTutorialCompleted();
  for (const auto& [skillId, held] : player.m_SkillData) {
    AchievementsPlayer::OwnedSkill skill;
    skill.definitionId = skillId;
    // Without base data the skill keeps the struct's default level of 1.
    if (held.m_Base != nullptr) skill.level = held.m_Base->m_Level;
    // A skill the content lacks is counted without hero and rarity.
    if (const SkillDef* definition = GameUtils::GameData().FindSkillById(skillId)) {
      skill.rarity = definition->m_Rarity;
      // A definition whose hero does not resolve still counts towards its rarity, but towards no
      // hero.
      if (const HeroDef* hero = definition->m_ParentHero.Get()) skill.heroId = hero->m_Id;
    }
    view.skills.push_back(std::move(skill));
  }
  return view;
}

void AchievementsManager::OnCreate() { Model::PlayerAchievementsSlot(GetEngine()).Fill(*this); }

void AchievementsManager::OnDestroyed() {
  Slot<Model::PlayerAchievements>& slot = Model::PlayerAchievementsSlot(GetEngine());
  // The slot may have been filled by another object since OnCreate; clearing it then would
  // disconnect that one.
  if (slot.Get() == this) slot.Clear();
}

// The provider is stored before its initialization is awaited, so reports made during the wait
// already reach it. The loaded flag is set only once that wait and one more frame are over.
engine::Task AchievementsManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  m_Provider = std::make_unique<NullAchievementsProvider>();
  co_await m_Provider->Initialize();
  co_await engine::NextFrame();
  m_IsLoaded = true;
  JournalSetupEnd(GetEngine(), kTrackingName);
}

void AchievementsManager::EarnAchievement(AchievementId id) {
  // Tested before journalling, so a dropped report leaves no journal line either.
  if (m_Provider == nullptr) return;
  GetEngine().GetJournal().Info("achievements", "EarnAchievement", {{"id", std::string(AchievementIdName(id))}});
  m_Provider->UnlockAchievement(id);
}

void AchievementsManager::ProgressStat(AchievementStat stat, int amount, bool total) {
  if (m_Provider == nullptr) return;
  GetEngine().GetJournal().Info("achievements", "ProgressStat",
                                {{"stat", std::string(AchievementStatName(stat))},
                                 {"amount", std::to_string(amount)},
                                 {"total", total ? "true" : "false"}});
  m_Provider->ProgressStat(stat, amount, total);
}

void AchievementsManager::SetStatIfValueIsHigher(AchievementStat stat, int value) {
  if (m_Provider == nullptr) return;
  GetEngine().GetJournal().Info("achievements", "SetStatIfHigher",
                                {{"stat", std::string(AchievementStatName(stat))}, {"value", std::to_string(value)}});
  m_Provider->SetStatIfHigher(stat, value);
}

void AchievementsManager::IncreaseKillCountOfHero(std::string_view heroId, int kills) {
  // The ids in the table are unique, so at most one row reports; the kills are sent as an
  // increment.
  for (const HeroAchievements& hero : kHeroes) {
    if (hero.heroId == heroId) ProgressStat(hero.kills, kills, false);
  }
}

// The tests are independent, not a chain of else branches: a level 7 account earns LEVEL_4 and
// LEVEL_7, which catches up on thresholds passed between two checks.
void AchievementsManager::CheckPlayerLevelAchievements(const AchievementsPlayer& player) {
  if (player.level >= 4) EarnAchievement(AchievementId::LEVEL_4);
  if (player.level >= 7) EarnAchievement(AchievementId::LEVEL_7);
  if (player.level >= 10) EarnAchievement(AchievementId::LEVEL_10);
}

void AchievementsManager::CheckSkillCollectionAchievements(const AchievementsPlayer& player) {
  for (const HeroAchievements& hero : kHeroes) {
    const int owned = DistinctSkills(player, [&](const auto& skill) { return skill.heroId == hero.heroId; });
    if (owned >= kSkillsPerHeroAchievement) EarnAchievement(hero.skills);
  }
  // Rarity counts are recomputed from the whole collection and sent as totals; sent as increments
  // they would add up again at each check.
  const auto ofRarity = [&](Raid::RarityType rarity) {
    return DistinctSkills(player, [rarity](const auto& skill) { return skill.rarity == rarity; });
  };
  ProgressStat(AchievementStat::EPIC_SKILLS, ofRarity(Raid::RarityType::EPIC), true);
  ProgressStat(AchievementStat::LEGENDARY_SKILLS, ofRarity(Raid::RarityType::LEGENDARY), true);
  // Starts at 0, so a player without legendary skills stays below the threshold. Every copy is
  // looked at here, since copies can differ in level.
  int highestLegendary = 0;
  for (const auto& skill : player.skills) {
    if (skill.rarity == Raid::RarityType::LEGENDARY) highestLegendary = std::max(highestLegendary, skill.level);
  }
  if (highestLegendary >= 10) EarnAchievement(AchievementId::LEVEL_LEGENDARY_SKILL_10);
}

void AchievementsManager::CheckOnLoginAchievements(const AchievementsPlayer& player) {
  if (player.tutorialCompleted) EarnAchievement(AchievementId::TUTORIAL_COMPLETED);
  if (player.ownsSkin) EarnAchievement(AchievementId::OBTAIN_SKIN);
  CheckPlayerLevelAchievements(player);
  CheckSkillCollectionAchievements(player);
}

void AchievementsManager::ProgressStat(std::string_view stat, int32_t amount) {
  if (const std::optional<AchievementStat> named = AchievementStatNamed(stat)) ProgressStat(*named, amount, false);
}

void AchievementsManager::CheckPlayerLevelAchievements(const Model::PlayerData& player) {
  CheckPlayerLevelAchievements(AchievementsPlayerOf(player));
}

void AchievementsManager::CheckSkillCollectionAchievements(const Model::PlayerData& player) {
  CheckSkillCollectionAchievements(AchievementsPlayerOf(player));
}

void AchievementsManager::EarnAchievement(std::string_view id) {
  if (const std::optional<AchievementId> named = AchievementIdNamed(id)) EarnAchievement(*named);
}

}  // namespace shell
