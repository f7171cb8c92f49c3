// `CVUIManager`: the character viewer's overlay. It holds the two side
// panels and the scene-wide controls (backdrop list, play speed with its
// reset, loop toggle, light buttons, asset reload), forwards the panels'
// choices to the viewer and routes what the viewer reports back to the
// panel of its side. Enter plays the character panel's chosen skill, the
// keypad's Enter the opponent panel's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tools/character_viewer/cv_ui_controller.h"

namespace tools {

class CharacterViewerManager;

class CVUIManager : public engine::Component {
 public:
  // --- Set with the scene --------------------------------------------------
  engine::Ref<CVUIController> m_CharacterVisorCharacter;
  engine::Ref<CVUIController> m_CharacterVisorOpponent;
  engine::Ref<engine::Object> m_Canvas;
  engine::Ref<engine::Toggle> m_ToggleLoop;
  engine::Ref<engine::Slider> m_SliderSpeed;
  engine::Ref<engine::Button> m_ResetButtonSpeed;
  engine::Ref<engine::Label> m_TextSpeed;
  engine::Ref<engine::Dropdown> m_DropdownScenes;
  engine::Ref<engine::Object> m_ContainerReloading;

  // --- Runtime --------------------------------------------------------------
  engine::Ref<CharacterViewerManager> m_CharacterViewerManager;

  CVUIManager();
  CVUIManager(const CVUIManager&) = default;

  void OnUpdate() override;

  void SetUp(CharacterViewerManager& viewer, const std::vector<const HeroDef*>& heroes,
             const std::vector<const EnemyDef*>& enemies, const std::vector<std::string>& sceneNames);
  void SetScenesDropdown(const std::vector<std::string>& names);

  // Bound to the controls.
  void OnDropdownScenesValueChange();
  void OnSliderSpeedValueChange();
  void SetSpeedTo1();
  void RotateLightLeft();
  void RotateLightRight();
  void ToggleCanvas();
  void ReloadAssets();

  bool IsLooped() const;
  bool IsInputFieldFocused() const;
  void BlockSpeed(bool block);
  void BlockCharacterVisors(bool block);

  // To the viewer, unchanged.
  void PlaySkill(const SkillDef& skill, bool opponent);
  void SpawnCharacter(const std::string& name, bool isHero, bool opponent);
  void SpawnAspect(const std::string& name, bool opponent);
  void PlayAnim(bool opponent, const std::string& stateName, engine::ClipRef clip);

  // To the panel of the side.
  void SetAnimationDropdown(bool opponent, const CVUIController::OverridePairs& pairs);
  void SetSkillOptions(bool opponent, const std::vector<const SkillDef*>& skills, bool keep);
  void SetAspectOptions(bool opponent, const std::optional<std::vector<const HeroVariantDef*>>& variants);

 private:
  CVUIController* Panel(bool opponent) const;
  engine::Task ReloadAssetsRoutine();
};

// The speed text of a slider value: "Speed: x" and the value with two
// decimals.
std::string SpeedText(float sliderValue);

}  // namespace tools
