/*
 * Runs the viewer from creation to exit and answers the fight's questions about who stands on each
 * side. The viewer first claims the fight's viewer slot, then waits for the assets, loading the
 * persistent scene beforehand when no persistent root is there, and only then fills the overlay
 * with heroes, enemies and backdrop names. Each side's definition and its three view slots are the
 * state that the id lookups below read. Characters are made afresh from the definition, while
 * handlers come from the spawned views, so a character can exist before its view has arrived.
 */
#include "tools/character_viewer/character_viewer_manager.h"

#include "content/convert/sim_data_converter.h"
#include "content/database/addressable_manager.h"
#include "content/defs/character_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/map_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/utils/pointer_input.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/render/render_pipeline.h"
#include "fight/scene/character_handler.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/combat/character.h"
#include "tools/character_viewer/cv_camera_manager.h"
#include "tools/character_viewer/cv_ui_manager.h"

namespace tools {

// GetCharacter and GetCharacterHandler compare ids with these exact spellings and read the slot
// from the last digit, so a changed prefix must change there too. Slot 2 gives "target_2" for the
// opponent and "x_2" for the character side.
std::string ViewerCharacterId(bool opponent, int slot) { return (opponent ? "target_" : "x_") + std::to_string(slot); }

// The slot holds the fight's link interface, so the cast gives null both for an empty slot and for
// a link that is no CharacterViewerManager.
CharacterViewerManager* CharacterViewerManager::Instance(engine::Engine& engine) {
  return dynamic_cast<CharacterViewerManager*>(fight::CharacterViewerSlot(engine).Get());
}

void CharacterViewerManager::OnCreate() {
  Slot<fight::CharacterViewerLink>& slot = fight::CharacterViewerSlot(GetEngine());
  if (slot.Get() != nullptr && slot.Get() != this) {
    // One viewer at a time: a second one takes itself away.
    GetObject().Remove(*this);
    return;
  }
  // The slot holds a component by its token: it empties itself when the
  // viewer goes.
  slot.Fill(*this);
  // Without this flag OnStart and OnGui return at once, so a viewer that found the slot taken
  // neither loads anything nor reacts to Escape.
  registered_ = true;
}

void CharacterViewerManager::OnStart() {
  if (!registered_) return;
  m_Ready = false;
  // The persistent root lives among the engine's persistent objects, not in
  // a scene of that name: it being there is what counts.
  if (shell::PersistentManagers::Instance() != nullptr || GameUtils::IsPersistentSceneLoaded()) {
    engine::StartTask(*this, SetUpViewer());
    return;
  }
  engine::StartTask(*this, LoadPersistentScene());
}

engine::Task CharacterViewerManager::LoadPersistentScene() {
  // Loading additively keeps the viewer's own scene in place. On failure the task ends before
  // SetUpViewer, and m_Ready stays false as OnStart left it.
  const engine::SceneOp load = GetEngine().GetScenes().LoadAdditive(GameUtils::kPersistentScene);
  while (!load.IsDone()) co_await engine::NextFrame();
  if (!load.Succeeded()) {
    GameUtils::GameLog::LogError("The character viewer could not load the persistent scene", true);
    co_return;
  }
  GameUtils::GameLog::Log("Persistent scene is now fully loaded");
  co_await SetUpViewer();
}

engine::Task CharacterViewerManager::SetUpViewer() {
  m_Leaving = false;
  // The manager is looked up again at each check, because it may not exist yet when the wait
  // begins.
  co_await engine::Until([this] {
    const AddressableManager* assets = GetEngine().FindFirst<AddressableManager>();
    return assets != nullptr && assets->m_IsLoaded;
  });
  // Loaded through the scene manager, the viewer also waits for the end of
  // that load, which brings the fight assets of every hero and skill: no
  // skill is offered before its animation is there.
  co_await engine::Until([] {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    const shell::GameSceneManager* scenes = root != nullptr ? root->m_GameScenesManager.Get() : nullptr;
    return scenes == nullptr || scenes->IsCurrentSceneFullyLoaded();
  });
  m_CharacterInstances = {};
  m_OpponentInstances = {};
  const GameDataLookup& data = GameUtils::GameData();
  m_AllHeroes = data.GetAllHeroes();
  m_AllEnemies = data.GetAllEnemies();
  m_AllSkills = data.GetAllSkills();
  m_ViewerScene = GetObject().GetScene();
  m_SceneState = ViewerSceneState::UNDEFINED;
  // The default backdrop is the first choice, followed by the maps in the order the game data
  // lists them.
  std::vector<std::string> sceneNames = {kDefaultScene};
  for (const MapDef* map : data.GetAllMaps()) sceneNames.push_back(map->Name);
  m_VisualizationSpeed = kNormalSpeed;
  if (CVCameraManager* camera = m_CVCameraManager.Get()) camera->SetUp(*this);
  if (CVUIManager* overlay = m_CVUIManager.Get()) overlay->SetUp(*this, m_AllHeroes, m_AllEnemies, sceneNames);
  VisualizationPlaying(false);
  // Set only after the camera and the overlay have been set up and the controls released, so a
  // reader of the flag finds the lists filled.
  m_Ready = true;
  const auto nameOf = [](const CharacterDef* def) { return def != nullptr ? def->Name : std::string(kNonSelected); };
  GetEngine().GetJournal().Info(
      kChannel, "viewer ready",
      {{"hero", nameOf(m_CharacterSideDef)}, {"aspect", kDefaultScene}, {"opponent", nameOf(m_OpponentSideDef)}});
}

void CharacterViewerManager::OnGui() {
  if (!registered_) return;
  // m_Leaving lets only the first Escape ask for the menus; later presses are ignored until
  // SetUpViewer clears it.
  if (GameUtils::WasKeyPressedThisFrame(engine::Key::Escape) && !m_Leaving) {
    m_Leaving = true;
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    if (shell::GameSceneManager* scenes = root != nullptr ? root->m_GameScenesManager.Get() : nullptr) {
      scenes->LoadMenusScene(true, shell::TreasureRoomMode::NORMAL);
    }
  }
  if (IsCameraActive()) return;
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  // Centres a box of 200 by 50: on a screen of 1920 by 1080 its corner lies at 860, 515.
  const engine::Rect rect{static_cast<float>(screen.width / 2 - 100), static_cast<float>(screen.height / 2 - 25),
                          200.0f, 50.0f};
  GetEngine().Facility<engine::RenderPipeline>().Label(rect, "Camera disabled");
}

void CharacterViewerManager::RotateLight(int direction) {
  engine::Object* light = m_DirectionalLight.Get();
  if (light == nullptr) return;
  // Turning about the world's vertical axis keeps the light's downward tilt. With the default
  // angle of 30 degrees, twelve steps one way make a full turn.
  light->GetTransform().Rotate({0.0f, m_LightRotationAngle * static_cast<float>(direction), 0.0f},
                               engine::Space::World);
}

void CharacterViewerManager::ToggleUI() {
  if (CVUIManager* overlay = m_CVUIManager.Get()) overlay->ToggleCanvas();
}

bool CharacterViewerManager::IsCameraActive() const {
  const CVUIManager* overlay = m_CVUIManager.Get();
  // Without an overlay there is no field to type in, so the camera counts as active.
  return overlay == nullptr || !overlay->IsInputFieldFocused();
}

// PlaySkill and PlayAnim call this with true before they start, and whichever path ends the
// playback must call it with false, or the overlay's controls stay blocked. The flag is kept even
// without an overlay.
void CharacterViewerManager::VisualizationPlaying(bool playing) {
  m_VisualizationPlaying = playing;
  if (CVUIManager* overlay = m_CVUIManager.Get()) {
    overlay->BlockSpeed(playing);
    overlay->BlockCharacterVisors(playing);
  }
}

// Any id that is not one of the six known ones falls back to slot 1 of the character side: "x_7"
// gives a character with the id "x_1". The result is null only while the side has no definition.
const Raid::Character* CharacterViewerManager::GetCharacter(const std::string& id) const {
  const bool opponent = id == "target_0" || id == "target_1" || id == "target_2";
  const CharacterDef* def = opponent ? m_OpponentSideDef : m_CharacterSideDef;
  if (def == nullptr) return nullptr;
  std::string madeId = id;
  if (!opponent && id != "x_0" && id != "x_2") madeId = "x_1";
  handedOut_.push_back(SimDataConverter::CreateViewerCharacter(*def, madeId));
  return handedOut_.back().get();
}

// Follows the same fallback as GetCharacter, but reads the spawned views: null means that the slot
// is empty, its view is gone, or the view has no handler.
fight::CharacterHandler* CharacterViewerManager::GetCharacterHandler(const std::string& id) const {
  const Slots* side = &m_CharacterInstances;
  int slot = 1;
  if (id == "target_0" || id == "target_1" || id == "target_2") {
    side = &m_OpponentInstances;
    slot = id.back() - '0';
  } else if (id == "x_0" || id == "x_2") {
    slot = id.back() - '0';
  }
  engine::Object* view = (*side)[static_cast<std::size_t>(slot)].Get();
  return view != nullptr ? view->Get<fight::CharacterHandler>() : nullptr;
}

// Spawning, playing and SideCharacters all take their slots from here, so the two m_Multiple flags
// decide for both views and snapshots.
std::vector<int> CharacterViewerManager::UsedSlots(bool opponent) const {
  const bool multiple = opponent ? m_MultipleTargets : m_MultipleCharacters;
  return multiple ? std::vector<int>{0, 1, 2} : std::vector<int>{1};
}

// Empty while nothing is chosen for the side. The ids are the ones BindView writes on the views,
// which ties each character to its model.
Raid::CharacterList CharacterViewerManager::SideCharacters(bool opponent) const {
  Raid::CharacterList characters;
  const CharacterDef* def = opponent ? m_OpponentSideDef : m_CharacterSideDef;
  if (def == nullptr) return characters;
  for (const int slot : UsedSlots(opponent)) {
    characters.push_back(SimDataConverter::CreateViewerCharacter(*def, ViewerCharacterId(opponent, slot)));
  }
  return characters;
}

}  // namespace tools
