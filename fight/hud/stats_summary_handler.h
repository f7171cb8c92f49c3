// `StatsSummaryHandler`: one character's block in the summary tab: its
// character tab (portrait, bars, statuses, items), four stat labels, its
// skill slots (an opponent's fill only as the skills are played) and, for
// heroes, the ultimate card, the perk slots and the level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"

namespace Raid {
class CharacterStats;
class Skill;
}  // namespace Raid

namespace fight {

class CharacterHandler;
class SkillVisualsHandler;
class StatHandler;
class TabCharacterHUDHandler;
class TabSkillHandler;

class StatsSummaryHandler : public engine::Component {
 public:
  StatsSummaryHandler() = default;
  StatsSummaryHandler(const StatsSummaryHandler&) = default;

  engine::Ref<TabCharacterHUDHandler> m_CharacterHUD;
  // Attack, healing, critical chance, critical damage.
  std::vector<engine::Ref<StatHandler>> m_Stats;
  std::vector<engine::Ref<TabSkillHandler>> m_Skills;
  engine::Ref<engine::Object> m_SkillsContainer;
  std::string m_Id;
  bool m_IsSetUp = false;
  engine::Ref<SkillVisualsHandler> m_UltimateContainer;
  // Holders of the perk slot widgets, slot i showing perk slot i.
  std::vector<engine::Ref<engine::Object>> m_PerkSlots;
  engine::Ref<engine::Label> m_HeroLevelText;
  engine::Ref<engine::Object> m_ContainerHeroLevel;

  // An ally, or an opponent's hero (without `withSkills` its skills show
  // as they are played). A repeated set-up keeps skills and marks.
  void SetUp(CharacterHandler& character, int round, bool withSkills, bool pveMatch);
  void SetUpEnemy(CharacterHandler& character);
  void SetUpBoss(CharacterHandler& character);
  void UpdateHUD(const CharacterHandler& character);
  void UpdatePVEHUD(const CharacterHandler& character) { UpdateHUD(character); }
  void DiscoverSkill(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler& character);
  void SetSkillDiscardStatus(const Raid::Skill& skill, bool discarded);
  void ResetData();

 private:
  void UpdateStats(const Raid::CharacterStats& changes, const Raid::CharacterStats& baseStats);
  void UpdateStatsOf(const CharacterHandler& character);
  // Steps shared by the enemy and boss set-ups; false when the view has no
  // definition.
  bool SetUpGameDriven(CharacterHandler& character);
  void SetUpPerkSlots(const CharacterHandler& character);
  void HideHeroParts(bool levelContainer);
};

}  // namespace fight
