// The character viewer's overlay, built in code: the character panel on the
// left, the opponent panel on the right (each with its hero, enemy, aspect,
// skill and animation lists, the skill search and the two play buttons),
// and along the bottom the backdrop list, the play speed with its reset,
// the loop toggle, the light buttons and the asset reload.
#pragma once

namespace engine {
class Object;
}

namespace tools {

class CVUIManager;

// The control names, which the tests and input scripts press too (a panel's
// controls below "CharacterPanel/" or "OpponentPanel/").
struct CharacterViewerControls {
  static constexpr const char* kCanvas = "ViewerCanvas";
  static constexpr const char* kCharacterPanel = "CharacterPanel";
  static constexpr const char* kOpponentPanel = "OpponentPanel";
  static constexpr const char* kHeroes = "Heroes";
  static constexpr const char* kFireEnemies = "FireEnemies";
  static constexpr const char* kNatureEnemies = "NatureEnemies";
  static constexpr const char* kWaterEnemies = "WaterEnemies";
  static constexpr const char* kAspects = "Aspects";
  static constexpr const char* kSkillSearch = "SkillSearch";
  static constexpr const char* kSkills = "Skills";
  static constexpr const char* kPlaySkill = "PlaySkill";
  static constexpr const char* kAnimations = "Animations";
  static constexpr const char* kPlayAnimation = "PlayAnimation";
  static constexpr const char* kScenes = "Scenes";
  static constexpr const char* kSpeedSlider = "SpeedSlider";
  static constexpr const char* kSpeedReset = "SpeedReset";
  static constexpr const char* kSpeedText = "SpeedText";
  static constexpr const char* kLoop = "Loop";
  static constexpr const char* kLightLeft = "LightLeft";
  static constexpr const char* kLightRight = "LightRight";
  static constexpr const char* kReload = "Reload";
  static constexpr const char* kReloading = "Reloading";
};

// The slider's range: a value of 1 is the viewer's normal speed.
inline constexpr float kSpeedSliderMin = 0.1f;
inline constexpr float kSpeedSliderMax = 4.0f;

// Builds the overlay's canvas under `parent` and fills the overlay's and its
// panels' handles.
engine::Object& BuildCharacterViewerOverlay(engine::Object& parent, CVUIManager& overlay);

}  // namespace tools
