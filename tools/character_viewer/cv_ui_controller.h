// `CVUIController`: one side panel of the character viewer's overlay (the
// character side or the opponent side). Its lists choose a hero or an enemy
// of one element (which spawns it), an aspect of the shown hero, a skill
// (narrowed by a search field) and an animation of the shown character; its
// buttons play the chosen skill or animation. Choosing in one character list
// resets the others and highlights the chosen one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"

class EnemyDef;
class HeroDef;
class HeroVariantDef;
class SkillDef;

namespace tools {

class CVUIManager;

class CVUIController : public engine::Component {
 public:
  static constexpr const char* kAspects = "aspects";
  static constexpr const char* kHeroes = "heroes";
  static constexpr const char* kFireEnemies = "fire_enemies";
  static constexpr const char* kNatureEnemies = "nature_enemies";
  static constexpr const char* kWaterEnemies = "water_enemies";
  // The tint of the list whose choice is shown.
  static constexpr engine::Color kChosenListColor{1.0f, 0.8f, 0.5f, 1.0f};

  using OverridePairs = std::vector<engine::AnimatorOverrideController::Entry>;

  // --- Set with the scene --------------------------------------------------
  bool m_Opponent = false;
  engine::Ref<engine::Button> m_PlaySkillButton;
  engine::Ref<engine::TextInput> m_InputFieldSkill;
  engine::Ref<engine::Dropdown> m_DropdownSkill;
  engine::Ref<engine::Dropdown> m_DropdownAspect;
  engine::Ref<engine::Dropdown> m_DropdownHeroes;
  engine::Ref<engine::Dropdown> m_DropdownFireEnemies;
  engine::Ref<engine::Dropdown> m_DropdownNatureEnemies;
  engine::Ref<engine::Dropdown> m_DropdownWaterEnemies;
  engine::Ref<engine::Dropdown> m_DropdownAnimations;
  engine::Ref<engine::Button> m_PlayAnimationButton;

  // --- Runtime --------------------------------------------------------------
  engine::Ref<CVUIManager> m_OverlayManager;
  int m_ChangingIndex = -1;
  OverridePairs m_AnimationOverrides;
  std::vector<const SkillDef*> m_SkillList;

  CVUIController();
  CVUIController(const CVUIController&) = default;

  void SetUp(CVUIManager& owner, const std::vector<const HeroDef*>& heroes,
             const std::vector<const EnemyDef*>& enemies);
  void SetDropdowns(const std::vector<const HeroDef*>& heroes);
  void SetDropdowns(const std::vector<const EnemyDef*>& enemies);
  void SetDropdowns(const OverridePairs& overrides);
  void SetSkillOptions(const std::vector<const SkillDef*>& skills, bool keep);
  void SetAspectDropdownOptions(const std::optional<std::vector<const HeroVariantDef*>>& variants);

  // Bound to the lists' change events by the list ids above.
  void OnDropdownValueChange(const std::string& dropdownId);
  void OnInputFieldSkillValueChange();
  void PlaySkill();
  void OnAnimationButtonClick();

  void Block(bool block);
  void SetDefaultDropdownColor();
  bool IsInputFieldFocused() const;

 private:
  engine::Dropdown* ListOf(const std::string& dropdownId) const;
};

// A search text as the skill search compares it: without spaces, in lower
// case.
std::string NormalizeName(const std::string& text);

}  // namespace tools
