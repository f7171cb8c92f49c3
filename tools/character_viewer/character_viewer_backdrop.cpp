// The viewer's backdrop: the default one of its own scene, or a map's scene
// loaded beside it, one at a time.
#include <algorithm>

#include "content/defs/map_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/while_alive.h"
#include "fight/scene/gameplay_scenes.h"
#include "fight/scene/map_setup_handler.h"
#include "tools/character_viewer/character_viewer_manager.h"

namespace tools {

namespace {

constexpr int kMapLoadPriority = 100;

// The object of that tag among the scene's objects.
engine::Object* FindTagged(const engine::Scene& scene, std::string_view tag) {
  // An explicit stack replaces recursion. The entry pushed last is looked at first, so with roots
  // A and B the whole tree of B is searched before A; this matters if several objects share the
  // tag.
  std::vector<engine::Object*> open;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) open.push_back(&scene.Root(i));
  while (!open.empty()) {
    engine::Object* object = open.back();
    open.pop_back();
    if (object->Tag() == tag) return object;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) open.push_back(&object->Child(i));
  }
  return nullptr;
}

}  // namespace

// Covers a map that has finished loading. One still on its way is not yet in m_LoadedMapScene and
// is unloaded by the load callback in ChangeScene.
void CharacterViewerManager::OnDestroyed() {
  if (engine::Scene* loaded = m_LoadedMapScene.Get(); loaded != nullptr && loaded->IsLoaded()) {
    GetEngine().GetScenes().Unload(*loaded);
  }
  m_LoadedMapScene = {};
}

void CharacterViewerManager::SetBackdropActive(bool active) {
  // Each reference is checked because it may be empty or its object already gone; such parts are
  // skipped.
  for (const engine::Ref<engine::Object>* part : {&m_Lighting, &m_DirectionalLight, &m_ExtraChars, &m_Plane}) {
    if (engine::Object* object = part->Get()) object->SetActive(active);
  }
}

// Looks the viewer's scene up by name and leaves the active scene unchanged if it is not found.
void CharacterViewerManager::ActivateViewerScene() {
  engine::Scenes& scenes = GetEngine().GetScenes();
  if (engine::Scene* own = scenes.Find(GameUtils::kCharacterViewerScene)) scenes.SetActive(*own);
}

// Moves between three states: UNDEFINED shows the default backdrop, LOADED shows a map, and
// LOADING covers a load or the unload back to the default. The work finishes in callbacks, so
// m_SceneState is what keeps two changes from overlapping.
void CharacterViewerManager::ChangeScene(const std::string& name) {
  if (m_SceneState == ViewerSceneState::LOADING) {
    GameUtils::GameLog::LogError("Wait until the loading is complete", true);
    return;
  }
  engine::Scenes& scenes = GetEngine().GetScenes();
  if (name == kDefaultScene) {
    SetBackdropActive(true);
    engine::Scene* loaded = m_LoadedMapScene.Get();
    // No map is there to unload, so the change is complete at once and needs no LOADING phase.
    if (m_SceneState != ViewerSceneState::LOADED || loaded == nullptr) {
      m_SceneState = ViewerSceneState::UNDEFINED;
      ActivateViewerScene();
      return;
    }
    m_SceneState = ViewerSceneState::LOADING;
    // The reference is cleared before the unload starts, so OnDestroyed does not unload the same
    // scene again; the local pointer still serves the call below.
    m_LoadedMapScene = {};
    // LOADING lasts until the unload is done. WhileAlive keeps the callback from touching a viewer
    // destroyed in the meantime.
    scenes.Unload(*loaded).Then(engine::WhileAlive(*this, [](CharacterViewerManager& viewer, const engine::SceneOp&) {
      viewer.m_SceneState = ViewerSceneState::UNDEFINED;
      viewer.ActivateViewerScene();
    }));
    return;
  }
  const std::vector<const MapDef*> maps = GameUtils::GameData().GetAllMaps();
  const auto map = std::find_if(maps.begin(), maps.end(), [&](const MapDef* m) { return m->Name == name; });
  if (map == maps.end()) {
    // The scenes list holds only the maps' names: another name is a caller's
    // fault, and the backdrop stays as it is.
    GameUtils::GameLog::LogError("No map is named " + name, true);
    return;
  }
  // Done after the name check, so an unknown name does not hide the default backdrop.
  SetBackdropActive(false);
  if (m_SceneState == ViewerSceneState::LOADED) {
    // The viewer's own scene becomes active first, so that the old map is not the active scene
    // while it is unloaded.
    if (engine::Scene* own = m_ViewerScene.Get()) scenes.SetActive(*own);
    if (engine::Scene* loaded = m_LoadedMapScene.Get()) scenes.Unload(*loaded);
    m_LoadedMapScene = {};
  }
  m_SceneState = ViewerSceneState::LOADING;
  fight::EnsureMapScene(GetEngine(), **map);
  GetEngine().GetJournal().Info(kChannel, "map load " + name);
  // The callback needs the engine even when the viewer is gone, so it is captured by itself and
  // not fetched through the viewer.
  engine::Engine& engine = GetEngine();
  scenes.LoadAdditive((*map)->m_PrefabReference, true, kMapLoadPriority)
      .Then([viewer = engine::Ref<CharacterViewerManager>(this), &engine, name](const engine::SceneOp& load) {
        if (CharacterViewerManager* alive = viewer.Get()) {
          alive->OnMapSceneLoaded(load, name);
        } else if (engine::Scene* orphan = load.GetScene(); orphan != nullptr && load.Succeeded()) {
          // The viewer went while its map loaded: the map goes too.
          engine.GetScenes().Unload(*orphan);
        }
      });
}

// Ends the LOADING phase on both paths, to LOADED or back to UNDEFINED; a path that left it would
// make ChangeScene refuse every later choice.
void CharacterViewerManager::OnMapSceneLoaded(const engine::SceneOp& load, const std::string& name) {
  engine::Scene* scene = load.GetScene();
  if (!load.Succeeded() || scene == nullptr) {
    // Back to the default backdrop rather than a state no choice leaves.
    GameUtils::GameLog::LogError("The map scene of " + name + " did not load", true);
    m_SceneState = ViewerSceneState::UNDEFINED;
    SetBackdropActive(true);
    ActivateViewerScene();
    return;
  }
  m_LoadedMapScene = engine::Ref<engine::Scene>(scene);
  engine::Scenes& scenes = GetEngine().GetScenes();
  // The map is made the active scene before the light probes are rebuilt, and its tagged setup
  // object is switched off in between.
  scenes.SetActive(*scene);
  if (engine::Object* setup = FindTagged(*scene, fight::MapSetupHandler::kTag)) setup->SetActive(false);
  scenes.RebuildLightProbes();
  m_SceneState = ViewerSceneState::LOADED;
  GetEngine().GetJournal().Info(kChannel, "map loaded " + name);
}

}  // namespace tools
