// Tutorial and training scripting: the script of a raid (who acts first,
// per-character stats and draw order, features turned off, the enemy's
// moves per round) and the fixed rules of the training raids "raid_0008"
// and "raid_0013".

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/tutorial_config.h"

namespace Raid {

namespace {

constexpr const char* kFirstTrainingRaid = "raid_0008";
constexpr const char* kSecondTrainingRaid = "raid_0013";
bool IsRaid(const SimConfig& config, const char* raidDefId) { return config.m_RaidDefId == raidDefId; }

}  // namespace

// Null outside the training kinds even when the raid has a config, so a caller must check the
// result before following the script.
const TutorialConfig* Simulator::FindTrainingTutorialConfig() const {
  return Config().IsAnyTraining() ? FindTutorialConfig() : nullptr;
}

// The first entry that fits both definition id and side is used. Without one, stats, element and
// draws stay as they are, and cardsToDraw keeps the caller's value, so the caller must set a
// default first.
void Simulator::SetUpTutorialCharacter(Character& character, const TutorialConfig& config, int32_t& cardsToDraw) {
  // Comes before the search so that it also reaches characters without an entry.
  if (config.m_DisableUltimates) character.m_Ultimate = nullptr;
  for (const TutorialHeroConfig& hero : config.m_HeroesConfig) {
    if (hero.m_HeroDefId != character.m_DefId || hero.m_IsPlayer != character.m_IsPlayer) continue;
    character.m_BaseStats = hero.m_Stats;
    character.m_Element = hero.m_Element;
    // Maximum and current health are fields of their own; without both lines the hero would keep
    // its old health.
    character.m_Health = character.m_BaseStats.m_Health;
    character.m_CurHP = character.m_BaseStats.m_Health;
    for (const std::string& skillId : hero.m_SkillsOrder) character.m_ForcedDraws.push_back(skillId);
    cardsToDraw = hero.m_StartingCards;
    return;
  }
}

void Simulator::ApplyTrainingStartChanges() {
  const SimConfig& config = Config();
  if (!config.IsTraining()) return;
  // Goes by position: with three heroes and a boss, indices 0 to 2 lose their crit chance and the
  // boss at 3 keeps its own.
  for (std::size_t i = 0; i < m_StageCharacters.size() && i < 3; ++i)
    m_StageCharacters[i]->m_BaseStats.m_CritChance = 0;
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

// The exemptions hold for the first training raid: hero_0001 stays down at every stage, hero_0004
// only at stage 0. m_HasResurrected is not touched, so this revival leaves no mark there.
void Simulator::ReviveTrainingHero(Character& hero) {
  const SimConfig& config = Config();
  if (IsRaid(config, kFirstTrainingRaid)) {
    if (hero.m_DefId == "hero_0001") return;
    if (hero.m_DefId == "hero_0004" && m_SimBoard->m_CurrentStage == 0) return;
  }
  hero.m_IsAlive = true;
  hero.m_CurHP = hero.m_Health;
}

// True means the round has an entry, even if none of its actions could be queued. False, also
// returned when no enemy lives, leaves the choice to the caller.
bool Simulator::ChooseScriptedEnemyActions(const TutorialConfig& config) {
  const int32_t round = m_SimBoard->m_CurrentRound;
  CharacterList enemies;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->m_IsAlive && !character->m_IsPlayer) enemies.push_back(character);
  }
  if (enemies.empty()) return false;

  bool matched = false;
  for (const TutorialConfig::EnemyActions& entry : config.m_EnemyActions) {
    if (entry.m_Round != round) continue;
    matched = true;
    for (std::size_t i = 0; i < entry.m_Actions.size(); ++i) {
      const TutorialConfig::ActionData& scripted = entry.m_Actions[i];
      if (!scripted.m_SkillDefId) continue;
      const std::string& skillId = *scripted.m_SkillDefId;
      // Takes the first living holder in stage order. Nothing leaves the hand here, so two
      // scripted uses of one card find the same caster.
      const auto holder = std::find_if(enemies.begin(), enemies.end(),
                                       [&skillId](const CharacterPtr& enemy) { return enemy->HandContains(skillId); });
      if (holder == enemies.end()) continue;
      const CharacterPtr& caster = *holder;
      SkillPtr skill = caster->GetSkill(skillId);
      if (skill == nullptr) continue;
      CharacterPtr target;
      // The side is seen from the enemy caster: a skill for allies looks among the enemies, others
      // among the players. Without a living match the target stays null and the action is still
      // queued.
      if (skill->GetSelectableTargetType() != TargetType::UNDEFINED) {
        const bool targetIsPlayer = !skill->TargetsAlly();
        for (const CharacterPtr& character : m_StageCharacters) {
          if (character->m_IsAlive && character->m_DefId == scripted.m_TargetDefId &&
              character->m_IsPlayer == targetIsPlayer) {
            target = character;
            break;
          }
        }
      }
      CharacterAction action(false, std::move(skill), caster, std::move(target));
      // Numbered by place in the script, so a skipped action leaves a gap: if the second of three
      // has no holder, the others get 1 and 3.
      action.m_Order = static_cast<int32_t>(i) + 1;
      m_AllActions.push_back(std::move(action));
    }
  }
  return matched;
}

void Simulator::DrawTrainingRoundCards() {
  const SimConfig& config = Config();
  const int32_t round = m_SimBoard->m_CurrentRound;
  const bool firstTraining = IsRaid(config, kFirstTrainingRaid);
  // A hero's card is shown as it arrives, for both sides.
  const auto shown = [this](Character& hero, const std::optional<std::string>& cardId) {
    EmitDrawSnapshot(hero, cardId, CombatBlockSource::NONE, false, false);
  };
  const auto drawById = [&shown](Character& hero, const char* skillId) {
    hero.DrawSkillById(skillId);
    shown(hero, std::string(skillId));
  };
  const auto draw = [this, &shown](Character& hero) { shown(hero, hero.DrawCard(*this)); };

  for (const CharacterPtr& character : m_StageCharacters) {
    Character& c = *character;
    if (!c.m_IsHero) {
      for (int i = 0; i < 3; ++i) c.DrawCard(*this);
      continue;
    }
    // This branch replaces the normal draw, including the extra BLESSED card: in rounds 1 and 2
    // heroes other than hero_0005 get nothing.
    if (firstTraining) {
      if (round == 1 && c.m_DefId == "hero_0005") {
        drawById(c, "skill_0097");
        drawById(c, "skill_0008");
      } else if (round == 2 && c.m_DefId == "hero_0005") {
        drawById(c, "skill_0086");
      } else if (round >= 3 && c.m_DefId != "hero_0001") {
        draw(c);
      }
      continue;
    }
    draw(c);
    if (c.HasStatusEffect(StatusEffectType::BLESSED)) draw(c);
  }
}

}  // namespace Raid
