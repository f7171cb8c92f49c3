// Tutorial and training scripting: the script of a raid (who acts first,
// per-character stats and draw order, features turned off, the enemy's
// moves per round) and the fixed rules of the training raids "raid_0008"
// and "raid_0013".

#include <stdexcept>
#include <string>

#include "sim/character.h"
#include "sim/game_database.h"
#include "sim/match_data.h"
#include "sim/sim_board.h"
#include "sim/simulator.h"
#include "sim/tutorial_config.h"

namespace Raid {

namespace {

constexpr const char* kFirstTrainingRaid = "raid_0008";
constexpr const char* kSecondTrainingRaid = "raid_0013";
bool IsRaid(const SimConfig& config, const char* raidDefId) { return config.m_RaidDefId == raidDefId; }

}  // namespace

// Outside training the result is null even if the raid has a script, so callers must test it.
const TutorialConfig* Simulator::FindTrainingTutorialConfig() const {
  return Config().IsAnyTraining() ? FindTutorialConfig() : nullptr;
}

void Simulator::SetUpTutorialCharacter(Character& character, const TutorialConfig& config, int32_t& cardsToDraw) {
  // Applies to every character passed in, with or without an entry of its own below.
  if (config.m_DisableUltimates) character.m_Ultimate = nullptr;
  for (const TutorialHeroConfig& hero : config.m_HeroesConfig) {
    // Id and side must both match, so the same hero can be scripted differently on each side.
    if (hero.m_HeroDefId != character.m_DefId || hero.m_IsPlayer != character.m_IsPlayer) continue;
    character.m_BaseStats = hero.m_Stats;
    character.m_Element = hero.m_Element;
    // Current and full health are taken from the replaced stats, so the assignment of m_BaseStats
    // has to come first.
    character.m_Health = character.m_BaseStats.m_Health;
    character.m_CurHP = character.m_BaseStats.m_Health;
    for (const std::string& skillId : hero.m_SkillsOrder) character.m_ForcedDraws.push_back(skillId);
    cardsToDraw = hero.m_StartingCards;
    // The first matching entry wins. Without a match, `cardsToDraw` keeps the caller's value.
    return;
  }
}

void Simulator::ApplyTrainingStartChanges() {
  const SimConfig& config = Config();
  if (!config.IsTraining()) return;
  // Goes by stage position, not by hero, and covers at most the first three characters.
  for (std::size_t i = 0; i < m_StageCharacters.size() && i < 3; ++i) m_StageCharacters[i]->m_BaseStats.m_CritChance = 0;
  // Clears only the alive flag and leaves health as it is; a position beyond the stage is ignored.
  const auto startDead = [this](std::size_t position) {
    if (position < m_StageCharacters.size()) m_StageCharacters[position]->m_IsAlive = false;
  };
  if (IsRaid(config, kFirstTrainingRaid)) {
    startDead(0);
    startDead(2);
  } else if (IsRaid(config, kSecondTrainingRaid)) {
    startDead(0);
  }
}

void Simulator::ReviveTrainingHero(Character& hero) {
  const SimConfig& config = Config();
  if (IsRaid(config, kFirstTrainingRaid)) {
    if (hero.m_DefId == "hero_0001") return;
    // In the first training raid this hero stays down during stage 0 and can return from stage 1
    // on, while hero_0001 is never revived there.
    if (hero.m_DefId == "hero_0004" && m_SimBoard->m_CurrentStage == 0) return;
  }
  // Flag and health are restored together, to full health. Nothing checks that the hero was dead,
  // so a living one is healed up.
  hero.m_IsAlive = true;
  hero.m_CurHP = hero.m_Health;
}

}  // namespace Raid
