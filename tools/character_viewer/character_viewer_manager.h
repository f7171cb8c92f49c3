// `CharacterViewerManager`: the controller of the developer scene
// "CharacterViewer". It shows a hero or an enemy on each of two sides (one
// copy in slot 1, or a row in slots 0 to 2), swaps a hero's model for one of
// its aspects, plays animator states and skills on them, turns the key light
// and replaces the default backdrop by a map's scene. A skill is played by
// the fight's own skill visualiser from a snapshot built by hand, never by
// the simulator. While it lives it fills the fight's viewer slot, through
// which the battle views and the visualiser ask it for characters, views
// and the play speed.
//
// Journals on "tools": the viewer being ready, each view spawned, map loads
// and each skill played with the entries handed to the visualiser; errors
// go to the game log.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/defs/tolk_color_id.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/scene/character_viewer_link.h"
#include "sim/combat/character_fwd.h"
#include "sim/match/simulator_state_snapshot.h"

class CharacterDef;
class EnemyDef;
class HeroDef;
class SkillDef;
namespace fight {
class SkillVisualizerManager;
}  // namespace fight

namespace engine {
class SceneOp;
}  // namespace engine

namespace tools {

class CVCameraManager;
class CVUIManager;

class CharacterViewerManager : public engine::Component, public fight::CharacterViewerLink {
 public:
  static constexpr const char* kChannel = "tools";
  static constexpr const char* kNonSelected = "Non selected";
  static constexpr const char* kDefaultScene = "Default";
  static constexpr float kNormalSpeed = 1.25f;

  enum class ViewerSceneState : int { UNDEFINED = 0, LOADING = 1, LOADED = 2 };

  using Slots = std::array<engine::Ref<engine::Object>, 3>;

  // The viewer of the running engine; null while none is loaded.
  static CharacterViewerManager* Instance(engine::Engine& engine);

  // --- Set with the scene --------------------------------------------------
  engine::Ref<CVUIManager> m_CVUIManager;
  engine::Ref<CVCameraManager> m_CVCameraManager;
  engine::Ref<fight::SkillVisualizerManager> m_SkillVisualizerManager;
  Slots m_TargetSpawnPoint;
  Slots m_SpawnPoint;
  engine::Ref<engine::Object> m_DirectionalLight;
  engine::Ref<engine::Object> m_Lighting;
  engine::Ref<engine::Object> m_ExtraChars;
  engine::Ref<engine::Object> m_Plane;
  float m_LightRotationAngle = 30.0f;
  bool m_MultipleCharacters = false;
  bool m_MultipleTargets = false;

  // --- Runtime --------------------------------------------------------------
  float m_VisualizationSpeed = kNormalSpeed;
  bool m_Ready = false;
  bool m_VisualizationPlaying = false;
  std::vector<const HeroDef*> m_AllHeroes;
  std::vector<const EnemyDef*> m_AllEnemies;
  std::vector<const SkillDef*> m_AllSkills;
  Slots m_CharacterInstances;
  Slots m_OpponentInstances;
  const CharacterDef* m_CharacterSideDef = nullptr;
  const CharacterDef* m_OpponentSideDef = nullptr;
  ViewerSceneState m_SceneState = ViewerSceneState::UNDEFINED;
  engine::Ref<engine::Scene> m_LoadedMapScene;
  engine::Ref<engine::Scene> m_ViewerScene;
  bool m_Leaving = false;

  CharacterViewerManager() = default;
  CharacterViewerManager(const CharacterViewerManager&) = default;

  void OnCreate() override;
  void OnStart() override;
  void OnGui() override;
  // A map scene it loaded goes with it: the scene manager knows only the
  // viewer's own scene.
  void OnDestroyed() override;

  // --- What the overlay asks -------------------------------------------------
  void SpawnCharacter(const std::string& name, bool isHero, bool opponent);
  void SpawnAspect(const std::string& name, bool opponent);
  // Callers check m_VisualizationPlaying first.
  void PlaySkill(const SkillDef& skill, bool opponent);
  // `clip` sets the replay interval while the loop toggle is on.
  void PlayAnim(bool opponent, const std::string& stateName, engine::ClipRef clip);
  void ChangeScene(const std::string& name);
  void RotateLight(int direction);
  void ToggleUI();
  // False while a skill search field of either panel is being edited.
  bool IsCameraActive() const;
  void VisualizationPlaying(bool playing);

  // --- What the battle views ask (the fight's viewer slot) --------------------
  // A new character on every call, kept by the viewer for its own life so
  // that the pointer stays valid.
  const Raid::Character* GetCharacter(const std::string& id) const override;
  fight::CharacterHandler* GetCharacterHandler(const std::string& id) const override;
  float VisualizationSpeed() const override { return m_VisualizationSpeed; }

  // The characters of a side, one a slot in slot order, made afresh.
  Raid::CharacterList SideCharacters(bool opponent) const;
  // The snapshot PlaySkill hands to the visualiser.
  Raid::SimulatorStateSnapshot BuildSkillSnapshot(const SkillDef& skill, bool opponent) const;

 private:
  engine::Task SetUpViewer();
  engine::Task LoadPersistentScene();
  void DestroySideInstances(bool opponent);
  void InstantiateCharacter(const std::string& model, TolkColorId colour, float scale, bool opponent);
  void OnCharacterInstantiated(engine::Object& view, int slot, TolkColorId colour, float scale, bool opponent,
                               int generation);
  void InstantiateAspect(const std::string& model, bool opponent);
  void OnAspectInstantiated(engine::Object& view, int slot, bool opponent, int generation);
  // Stores a completed view in its slot; false (the view destroyed) when a
  // later spawn of the side made it stale.
  bool TakeView(engine::Object& view, int slot, bool opponent, int generation);
  // Instantiates `model` under the spawn point of each used slot of the side.
  void InstantiateOnSide(const std::string& model, bool opponent,
                         std::function<void(CharacterViewerManager&, engine::Object&, int slot, int generation)> done);
  // Names the view after its slot and binds it to the side's definition.
  void BindView(engine::Object& view, int slot, bool opponent) const;
  void PlayAnimOnInstance(engine::Object& view, const std::string& stateName);
  engine::Task ReplayAnimAfterClip(bool opponent, std::string stateName, engine::ClipRef clip);
  engine::Task PlayEntrance(engine::Ref<engine::Object> view);
  engine::Task PlaySkillVisualization(Raid::SimulatorStateSnapshot snapshot, const SkillDef* skill);
  void SetBackdropActive(bool active);
  void OnMapSceneLoaded(const engine::SceneOp& load, const std::string& name);
  void ActivateViewerScene();
  // The side's slots in use: slot 1, or 0, 1 and 2.
  std::vector<int> UsedSlots(bool opponent) const;
  Slots& Instances(bool opponent) { return opponent ? m_OpponentInstances : m_CharacterInstances; }
  const Slots& SpawnPoints(bool opponent) const { return opponent ? m_TargetSpawnPoint : m_SpawnPoint; }

  mutable std::vector<Raid::CharacterPtr> handedOut_;
  // Counts the spawns of each side (character, opponent): a completion of
  // an earlier one finds its side already replaced.
  std::array<int, 2> generations_{};
  bool registered_ = false;
};

// "x_N" on the character side, "target_N" on the opponent side.
std::string ViewerCharacterId(bool opponent, int slot);

}  // namespace tools
