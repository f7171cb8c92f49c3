// `GameSceneManager`: moves the game between its scenes (log-in, menus,
// gameplay with its mobile or desktop logic scene, treasure room, character
// viewer) while the persistent scene stays loaded. One load or unload chain
// runs at a time; a request during one is refused. Every load first stops
// the looping sounds, shows the loading screen when asked, unloads what is
// loaded, loads the queued scenes with the progress on the loading screen,
// then sets the scene up. A load or unload that fails ends the chain with
// an error popup and goes back to the log-in scene (from the log-in scene
// itself the popup's button quits), so later loads are still accepted.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/base/manager.h"
#include "core/utils/scene_checks.h"
#include "engine/core/tracked.h"
#include "shell/scenes/treasure_room_mode.h"

class MapDef;

namespace engine {
class Scene;
class SceneOp;
}  // namespace engine

namespace shell {

class PersistentUiInput;

class GameSceneManager : public Manager {
 public:
  enum class SCENE : int {
    UNDEFINED = 0,
    MENUS = 1,
    GAMEPLAY = 2,
    TREASURE_ROOM = 3,
    PERSISTENT_SCENE = 4,
    CHARACTER_VIEWER = 5,
    LOGIN_SCENE = 6,
  };
  static const char* SceneName(SCENE scene);

  static constexpr const char* kTrackingName = "14_GameScenesManager";

  // Scene addresses, as registered with the engine's scenes.
  std::string m_Menus = "Menus";
  // The names the gameplay checks look for.
  std::string m_GameplayLogicDesktop{GameUtils::kGameplayDesktopScene};
  std::string m_GameplayLogicMobile{GameUtils::kGameplayMobileScene};
  std::string m_Gameplay = "Gameplay";
  std::string m_TreasureRoom = "TreasureRoom";
  std::string m_CharacterViewer = "CharacterViewer";
  std::string m_LoginScene = "LoginScene";

  // Per engine rather than per process, so that engines side by side (tests)
  // each keep their own.
  SCENE m_CurrentScene = SCENE::UNDEFINED;
  SCENE m_NextScene = SCENE::UNDEFINED;
  bool m_IsSceneFullyLoaded = true;
  std::vector<engine::Ref<engine::Scene>> m_LoadedScenes;
  std::deque<std::string> m_SceneQueue;
  bool m_SetLoadedSceneActive = false;
  bool m_HandleLoadingScreen = true;
  bool m_IsQuitting = false;
  // The fight's map, kept from the load that named it.
  const MapDef* m_Map = nullptr;

  engine::Task Setup() override;

  void LoadScene(const std::string& address, SCENE scene, bool unloadSkills, bool handleLoadingScreen);
  void LoadScene(const std::string& address, SCENE scene, bool unloadSkills, const MapDef* map,
                 bool handleLoadingScreen);
  engine::Task LoadLoginScene(bool unloadSkills);
  // NORMAL loads the menus and stops there; the other modes then open the
  // menus screen the treasure room's chests came from.
  void LoadMenusScene(bool unloadSkills, TreasureRoomMode treasureRoomStatus);
  // The mode by its number (NORMAL 0).
  void LoadMenusScene(bool unloadSkills, int treasureRoomStatus) {
    LoadMenusScene(unloadSkills, static_cast<TreasureRoomMode>(treasureRoomStatus));
  }
  // With the flag they first wait until the asset manager is loaded.
  engine::Task LoadTreasureRoomScene(bool waitForAssets);
  engine::Task LoadCharacterViewerScene(bool waitForAssets);
  // The assets a scene just loaded needs: the fight's for GAMEPLAY (the
  // map's music and, until the fight client picks the match's own, every
  // hero, skill and emote), the same without a map for CHARACTER_VIEWER;
  // the menus' are released for TREASURE_ROOM and LOGIN_SCENE.
  engine::Task HandleMemory(SCENE scene);
  // One more scene beside the loaded ones (the hero scene beside the
  // menus), the current scene not fully loaded meanwhile; nothing while a
  // load or unload runs. With `handleLoadingScreen` the loading screen shows
  // `label` meanwhile; with `setActive` the new scene becomes the active one.
  // A failed load leaves nothing loaded and later loads are accepted.
  void LoadAdditionalScene(const std::string& address, const std::string& label, bool setActive,
                           bool handleLoadingScreen);
  // The last scene loaded goes (the scene loaded beside the others); nothing
  // while a load runs or while one scene alone is loaded.
  void UnloadLastScene();
  void QuitApplication(bool force);

  bool IsCurrentSceneFullyLoaded() const { return m_IsSceneFullyLoaded; }
  bool IsMenusLoaded() const { return m_IsSceneFullyLoaded && m_CurrentScene == SCENE::MENUS; }
  SCENE GetCurrentSceneName() const { return m_CurrentScene; }
  SCENE GetNextSceneName() const { return m_NextScene; }
  std::size_t NumberScenes() const;
  const std::string& GetGameplayLogic() const;

 private:
  engine::Task Chain(bool unloadSkills);
  engine::Task LoadQueued(bool& ok);
  // Loads `address` additively into `op`, its progress on the loading screen.
  engine::Task LoadWithProgress(const std::string& address, engine::SceneOp& op);
  engine::Task LoadAdditional(std::string address);
  engine::Task AfterLoading();
  engine::Task SetupScene(SCENE scene);
  engine::Task MenusRoutine(bool unloadSkills, TreasureRoomMode treasureRoomStatus);
  engine::Task QuitRoutine();
  engine::Task WaitForAssets();
  // The mend of a failed chain: nothing is left half loaded, and the user
  // is told and taken back to the log-in scene.
  void Recover();
  void BlockInput(bool block) const;
  PersistentUiInput* PersistentUi() const;
  void LoadingScreen(bool on) const;
};

// The loading screen's line while `label` (a translated scene name) loads:
// the translated "Loading {0}..." wording with the label in its place.
std::string LoadingSceneText(const std::string& label);

}  // namespace shell
