/*
 * Sits between the two side panels and the viewer: panel requests go to the viewer with a flag for
 * the side, and the same flag picks the panel that receives lists coming back. Scene-wide controls
 * act on the viewer directly, or on the memory manager for a reload. Set-up must store the viewer
 * before it sets up the panels, because they make their first choice at once. References are
 * looked up at each use, and a missing target makes the request do nothing.
 */
#include "tools/character_viewer/cv_ui_manager.h"

#include <cstdio>

#include "content/memory/memory_manager.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "shell/root/persistent_managers.h"
#include "tools/character_viewer/character_viewer_manager.h"

namespace tools {

namespace {

constexpr const char* kResetSpeedText = "Speed: x1,00";

// Null when either the persistent root or its memory manager is missing, so both callers need just
// one check.
MemoryManager* Memory() {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  return root != nullptr ? root->m_MemoryManager.Get() : nullptr;
}

}  // namespace

// A value of 1.5 gives "Speed: x1.50". The buffer size bounds the write, so an overlong number
// would be cut short rather than run past the end.
std::string SpeedText(float sliderValue) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(sliderValue));
  return std::string("Speed: x") + digits;
}

// Registers the handlers under fixed strings. Renaming a method leaves its string as it was, so a
// control bound by that name keeps working only while the string is unchanged.
CVUIManager::CVUIManager() {
  RegisterCall("OnDropdownScenesValueChange", &CVUIManager::OnDropdownScenesValueChange);
  RegisterCall("OnSliderSpeedValueChange", &CVUIManager::OnSliderSpeedValueChange);
  RegisterCall("SetSpeedTo1", &CVUIManager::SetSpeedTo1);
  RegisterCall("RotateLightLeft", &CVUIManager::RotateLightLeft);
  RegisterCall("RotateLightRight", &CVUIManager::RotateLightRight);
  RegisterCall("ReloadAssets", &CVUIManager::ReloadAssets);
}

void CVUIManager::OnUpdate() {
  // If both keys go down in the same frame, only the character panel plays. The panel makes its
  // own checks, so a key press with no skill listed or during a running visualization has no
  // effect.
  if (GameUtils::WasKeyPressedThisFrame(engine::Key::Enter)) {
    if (CVUIController* panel = m_CharacterVisorCharacter.Get()) panel->PlaySkill();
  } else if (GameUtils::WasKeyPressedThisFrame(engine::Key::NumpadEnter)) {
    if (CVUIController* panel = m_CharacterVisorOpponent.Get()) panel->PlaySkill();
  }
}

void CVUIManager::SetUp(CharacterViewerManager& viewer, const std::vector<const HeroDef*>& heroes,
                        const std::vector<const EnemyDef*>& enemies, const std::vector<std::string>& sceneNames) {
  // Comes first because each panel's set-up selects an entry, and the resulting spawn passes back
  // through SpawnCharacter here. Without the viewer in place that request would be dropped
  // silently.
  m_CharacterViewerManager = engine::Ref<CharacterViewerManager>(&viewer);
  if (CVUIController* panel = m_CharacterVisorCharacter.Get()) panel->SetUp(*this, heroes, enemies);
  if (CVUIController* panel = m_CharacterVisorOpponent.Get()) panel->SetUp(*this, heroes, enemies);
  SetScenesDropdown(sceneNames);
}

void CVUIManager::SetScenesDropdown(const std::vector<std::string>& names) {
  engine::Dropdown* scenes = m_DropdownScenes.Get();
  if (scenes == nullptr) return;
  scenes->ClearOptions();
  scenes->AddOptions(names);
}

void CVUIManager::OnDropdownScenesValueChange() {
  const engine::Dropdown* scenes = m_DropdownScenes.Get();
  CharacterViewerManager* viewer = m_CharacterViewerManager.Get();
  if (scenes == nullptr || viewer == nullptr) return;
  const int value = scenes->Value();
  // Keeps the index below within the options, which also covers a list that is still empty.
  if (value < 0 || static_cast<std::size_t>(value) >= scenes->Options().size()) return;
  viewer->ChangeScene(scenes->Options()[static_cast<std::size_t>(value)].text);
}

void CVUIManager::OnSliderSpeedValueChange() {
  const engine::Slider* slider = m_SliderSpeed.Get();
  if (slider == nullptr) return;
  if (engine::Label* text = m_TextSpeed.Get()) text->SetText(SpeedText(slider->Value()));
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) {
    // The slider holds a multiple of normal speed, not the speed itself: 1 is normal and 0.5 is
    // half of it.
    viewer->m_VisualizationSpeed = slider->Value() * CharacterViewerManager::kNormalSpeed;
  }
}

void CVUIManager::SetSpeedTo1() {
  // Set without notification, so OnSliderSpeedValueChange does not run; the label and the viewer's
  // speed therefore have to be written here as well.
  if (engine::Slider* slider = m_SliderSpeed.Get()) slider->SetValueWithoutNotify(1.0f);
  if (engine::Label* text = m_TextSpeed.Get()) text->SetText(kResetSpeedText);
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) {
    viewer->m_VisualizationSpeed = CharacterViewerManager::kNormalSpeed;
  }
}

void CVUIManager::RotateLightLeft() {
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) viewer->RotateLight(-1);
}

void CVUIManager::RotateLightRight() {
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) viewer->RotateLight(1);
}

void CVUIManager::ToggleCanvas() {
  if (engine::Object* canvas = m_Canvas.Get()) canvas->SetActive(!canvas->ActiveSelf());
}

void CVUIManager::ReloadAssets() {
  MemoryManager* memory = Memory();
  // Leaves before anything is unloaded, since without the manager nothing could load the assets
  // again.
  if (memory == nullptr) return;
  // The unload is called before the task starts, so the routine only has to load and to show the
  // reloading container meanwhile.
  memory->OnGameplayUnload();
  engine::StartTask(*this, ReloadAssetsRoutine());
}

// Shows the container, waits for the load and hides it again. The container is looked up afresh
// after the wait instead of keeping the pointer across it, because the object may be gone by then.
engine::Task CVUIManager::ReloadAssetsRoutine() {
  if (engine::Object* reloading = m_ContainerReloading.Get()) reloading->SetActive(true);
  if (MemoryManager* memory = Memory()) {
    co_await memory->OnGameplayLoad(nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  }
  if (engine::Object* reloading = m_ContainerReloading.Get()) reloading->SetActive(false);
}

// A missing toggle counts as not looped.
bool CVUIManager::IsLooped() const {
  const engine::Toggle* loop = m_ToggleLoop.Get();
  return loop != nullptr && loop->IsOn();
}

bool CVUIManager::IsInputFieldFocused() const {
  const CVUIController* character = m_CharacterVisorCharacter.Get();
  const CVUIController* opponent = m_CharacterVisorOpponent.Get();
  return (character != nullptr && character->IsInputFieldFocused()) ||
         (opponent != nullptr && opponent->IsInputFieldFocused());
}

// The slider and the reset button are blocked together because either one can change the viewer's
// speed.
void CVUIManager::BlockSpeed(bool block) {
  if (engine::Slider* slider = m_SliderSpeed.Get()) slider->SetInteractable(!block);
  if (engine::Button* reset = m_ResetButtonSpeed.Get()) reset->SetInteractable(!block);
}

void CVUIManager::BlockCharacterVisors(bool block) {
  for (CVUIController* panel : {m_CharacterVisorCharacter.Get(), m_CharacterVisorOpponent.Get()}) {
    if (panel != nullptr) panel->Block(block);
  }
}

// This and the next three methods pass the panel's own m_Opponent on as the side. The panel held
// as the opponent must therefore have that flag set and the other must not, or lists sent back for
// a side would land in the wrong panel.
void CVUIManager::PlaySkill(const SkillDef& skill, bool opponent) {
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) viewer->PlaySkill(skill, opponent);
}

void CVUIManager::SpawnCharacter(const std::string& name, bool isHero, bool opponent) {
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) viewer->SpawnCharacter(name, isHero, opponent);
}

void CVUIManager::SpawnAspect(const std::string& name, bool opponent) {
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) viewer->SpawnAspect(name, opponent);
}

void CVUIManager::PlayAnim(bool opponent, const std::string& stateName, engine::ClipRef clip) {
  if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) {
    // The clip was taken by value, so this copy can be moved on to the viewer.
    viewer->PlayAnim(opponent, stateName, std::move(clip));
  }
}

// The one place where a side is turned into a panel. The result is null if that panel is not set,
// which is why the three methods below test it first.
CVUIController* CVUIManager::Panel(bool opponent) const {
  return opponent ? m_CharacterVisorOpponent.Get() : m_CharacterVisorCharacter.Get();
}

void CVUIManager::SetAnimationDropdown(bool opponent, const CVUIController::OverridePairs& pairs) {
  if (CVUIController* panel = Panel(opponent)) panel->SetDropdowns(pairs);
}

void CVUIManager::SetSkillOptions(bool opponent, const std::vector<const SkillDef*>& skills, bool keep) {
  if (CVUIController* panel = Panel(opponent)) panel->SetSkillOptions(skills, keep);
}

// The optional is handed on as it is, because the panel treats no value and an empty vector
// differently.
void CVUIManager::SetAspectOptions(bool opponent, const std::optional<std::vector<const HeroVariantDef*>>& variants) {
  if (CVUIController* panel = Panel(opponent)) panel->SetAspectDropdownOptions(variants);
}

}  // namespace tools
