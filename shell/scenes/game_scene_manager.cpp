/*
 * Runs scene changes as coroutines around one gate, `m_IsSceneFullyLoaded`, which drops when a
 * load or unload starts and rises when it ends or fails. `LoadScene` fills the queue and starts
 * `Chain`, which unloads the old scenes, loads the queued ones and hands over to `AfterLoading`
 * for memory, popups and the scene's own set-up. `m_LoadedScenes` keeps the load order: the first
 * entry is the base scene, the last is unloaded first. A failure in the chain leads to `Recover`,
 * which reopens the gate before offering a way on.
 */
#include "shell/scenes/game_scene_manager.h"

#include <cmath>

#include "content/database/addressable_manager.h"
#include "content/memory/memory_manager.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/while_alive.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "shell/audio/audio_manager.h"
#include "shell/input/input_manager.h"
#include "shell/orientation/orientation_manager.h"
#include "shell/root/loading_screen_control.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/persistent_ui_input.h"
#include "shell/root/popups_control.h"
#include "shell/scenes/gameplay_logic.h"
#include "shell/scenes/login_scene_controller.h"
#include "shell/scenes/menus_scene.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/startup/setup_journal.h"

namespace shell {

namespace {

// Waits for a scene operation held in this task's own frame.
engine::Task WaitFor(engine::SceneOp op) {
  // The predicate holds `op` by reference, which works because the parameter is this coroutine's
  // own copy and lives until the wait ends.
  co_await engine::Until([&op] { return op.IsDone(); });
}

}  // namespace

std::string LoadingSceneText(const std::string& label) {
  // The wording holds the place of the scene's label.
  return GameUtils::FormatComposite(GameUtils::GetTranslation("LOGIN/TID_TEXT_LOADING_X"), {label});
}

const char* GameSceneManager::SceneName(SCENE scene) {
  switch (scene) {
    case SCENE::UNDEFINED:
      return "UNDEFINED";
    case SCENE::MENUS:
      return "MENUS";
    case SCENE::GAMEPLAY:
      return "GAMEPLAY";
    case SCENE::TREASURE_ROOM:
      return "TREASURE_ROOM";
    case SCENE::PERSISTENT_SCENE:
      return "PERSISTENT_SCENE";
    case SCENE::CHARACTER_VIEWER:
      return "CHARACTER_VIEWER";
    case SCENE::LOGIN_SCENE:
      return "LOGIN_SCENE";
  }
  return "UNDEFINED";
}

engine::Task GameSceneManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  m_IsLoaded = true;
  co_await engine::NextFrame();
  JournalSetupEnd(GetEngine(), kTrackingName);
}

PersistentUiInput* GameSceneManager::PersistentUi() const {
  // Null covers a missing root, an empty place and a manager there that does not implement the
  // interface.
  const PersistentManagers* root = GetEngine().FindFirst<PersistentManagers>();
  return root != nullptr ? dynamic_cast<PersistentUiInput*>(root->m_PersistentUIManager.Get()) : nullptr;
}

void GameSceneManager::BlockInput(bool block) const {
  if (InputManager* input = GetEngine().FindFirst<InputManager>()) input->BlockInput(block);
}

void GameSceneManager::LoadingScreen(bool on) const {
  LoadingScreenControl* screen = CurrentLoadingScreen(GetEngine());
  if (screen == nullptr) return;
  if (on) {
    screen->ShowScreen(false);
  } else {
    screen->HideScreen();
  }
}

std::size_t GameSceneManager::NumberScenes() const { return GetEngine().GetScenes().LoadedCount(); }

const std::string& GameSceneManager::GetGameplayLogic() const {
  const Orientation* orientation = FindCurrent(&ManagerSlots::orientation);
  return orientation != nullptr && orientation->IsMobile() ? m_GameplayLogicMobile : m_GameplayLogicDesktop;
}

void GameSceneManager::LoadScene(const std::string& address, SCENE scene, bool unloadSkills, bool handleLoadingScreen) {
  LoadScene(address, scene, unloadSkills, nullptr, handleLoadingScreen);
}

void GameSceneManager::LoadScene(const std::string& address, SCENE scene, bool unloadSkills, const MapDef* map,
                                 bool handleLoadingScreen) {
  m_HandleLoadingScreen = handleLoadingScreen;
  BlockInput(true);
  if (PersistentUiInput* ui = PersistentUi()) ui->EnableCameraBackground(scene == SCENE::MENUS);
  // One chain at a time: a request made while the flag is down is logged and dropped, not queued,
  // so a caller that must get through waits for the flag first, as `MenusRoutine` does.
  if (!m_IsSceneFullyLoaded) {
    GameUtils::GameLog::LogError(std::string("Trying to load ") + SceneName(scene) + " while there is a scene loading.",
                                 true);
    return;
  }
  GameUtils::GameLog::Log(std::string("Starting to load ") + SceneName(scene));
  if (scene == SCENE::UNDEFINED && m_LoadedScenes.empty()) return;
  // An unregistered address queues nothing, and `LoadQueued` then treats the empty queue as a
  // failed load. A fight queues two scenes: "Gameplay", for example, and then the logic scene for
  // the current orientation.
  if (GetEngine().GetScenes().IsRegistered(address)) {
    m_SceneQueue.push_back(address);
    if (scene == SCENE::GAMEPLAY) m_SceneQueue.push_back(GetGameplayLogic());
  }
  // Lowered before the chain starts, so a further request is refused and the routines polling the
  // flag hold until this load ends.
  m_IsSceneFullyLoaded = false;
  m_SetLoadedSceneActive = false;
  m_NextScene = scene;
  if (AudioManager* audio = GetEngine().FindFirst<AudioManager>()) audio->ClearLoopingAudioSources();
  if (m_HandleLoadingScreen) LoadingScreen(true);
  if (LoadingScreenControl* screen = CurrentLoadingScreen(GetEngine())) screen->SetScreenText("LOGIN/TID_TEXT_LOADING");
  m_Map = map;
  GetEngine().GetJournal().Info("scene", std::string("load ") + SceneName(scene));
  engine::StartTask(*this, Chain(unloadSkills));
}

engine::Task GameSceneManager::Chain(bool unloadSkills) {
  engine::Scenes& scenes = GetEngine().GetScenes();
  engine::SceneOp unloading;
  // `m_CurrentScene` still names the old scene here and changes only in `AfterLoading`. After a
  // failed load it keeps its value, so the next load's unloading pass clears what that attempt
  // left in `m_LoadedScenes`.
  if (m_CurrentScene != SCENE::UNDEFINED) {
    if (m_CurrentScene == SCENE::MENUS) {
      if (MenusScene* menus = MenusSceneSlot(GetEngine()).Get()) menus->UnloadMenusAssets();
    }
    // Everything loaded goes, last first.
    while (!m_LoadedScenes.empty()) {
      engine::Scene* last = m_LoadedScenes.back().Get();
      if (last == nullptr) {
        m_LoadedScenes.pop_back();
        continue;
      }
      unloading = scenes.Unload(*last);
      co_await WaitFor(unloading);
      // The entry is popped only after success, so a scene that failed to unload stays listed and
      // the next load tries it again.
      if (!unloading.Succeeded()) {
        GameUtils::GameLog::LogError(std::string("Error when unloading the scene ") + SceneName(m_CurrentScene), true);
        Recover();
        co_return;
      }
      m_LoadedScenes.pop_back();
    }
    // The sweep comes after the scenes are gone and the memory manager has been told, so that what
    // they held can count as unused.
    if (unloadSkills) {
      if (MemoryManager* memory = GetEngine().FindFirst<MemoryManager>()) memory->OnGameplayUnload();
      GetEngine().Facility<engine::Assets>().SweepUnused();
    }
    co_await engine::NextFrame();
  }
  bool ok = true;
  co_await LoadQueued(ok);
  if (!ok) {
    Recover();
    co_return;
  }
  co_await AfterLoading();
}

engine::Task GameSceneManager::LoadQueued(bool& ok) {
  engine::Scenes& scenes = GetEngine().GetScenes();
  engine::SceneOp op;
  // A scene without a builder cannot be loaded: that is a failed load.
  if (m_SceneQueue.empty()) ok = false;
  while (ok && !m_SceneQueue.empty()) {
    const std::string address = m_SceneQueue.front();
    m_SceneQueue.pop_front();
    co_await LoadWithProgress(address, op);
    if (!op.Succeeded() || op.GetScene() == nullptr) {
      ok = false;
      break;
    }
    // Recorded scene by scene: if the fight's first scene loads and its logic scene fails, the
    // first is still listed for a later unload.
    m_LoadedScenes.emplace_back(op.GetScene());
    // The front entry is made active after each load, so with "Gameplay" and its logic scene
    // queued, "Gameplay" stays the active one.
    if (engine::Scene* first = m_LoadedScenes.front().Get()) scenes.SetActive(*first);
  }
  if (!ok) {
    GameUtils::GameLog::LogError(std::string("Error when loading the scene ") + SceneName(m_NextScene), true);
  }
}

// `op` belongs to the caller, which reads the result from it after the wait. Both references must
// outlive this coroutine, and do, as the callers await it while holding them in their own frames.
engine::Task GameSceneManager::LoadWithProgress(const std::string& address, engine::SceneOp& op) {
  op = GetEngine().GetScenes().LoadAdditive(address, true, 100);
  LoadingScreenControl* screen = CurrentLoadingScreen(GetEngine());
  while (!op.IsDone()) {
    if (screen != nullptr && op.Progress() < 1.0f) {
      // Rounded down for display: a progress of 0.427 reads as 42%, while the screen also gets the
      // unrounded value.
      const int percent = static_cast<int>(std::floor(op.Progress() * 100.0f));
      screen->SetRealLoading(GameUtils::GetTranslation("LOGIN/TID_SCENE") + ": " + std::to_string(percent) + "%",
                             op.Progress(), 1.0f);
    }
    co_await engine::NextFrame();
  }
  if (screen != nullptr) screen->SetFakeLoading();
}

void GameSceneManager::LoadAdditionalScene(const std::string& address, const std::string& label, bool setActive,
                                           bool handleLoadingScreen) {
  if (!m_IsSceneFullyLoaded) return;
  m_IsSceneFullyLoaded = false;
  m_SetLoadedSceneActive = setActive;
  m_HandleLoadingScreen = handleLoadingScreen;
  if (m_HandleLoadingScreen) {
    LoadingScreen(true);
    if (LoadingScreenControl* screen = CurrentLoadingScreen(GetEngine()))
      screen->SetScreenText(LoadingSceneText(label));
  }
  engine::StartTask(*this, LoadAdditional(address));
}

// `address` is taken by value because the task goes on after `LoadAdditionalScene` has returned,
// when its caller's string may be gone.
engine::Task GameSceneManager::LoadAdditional(std::string address) {
  engine::SceneOp op;
  co_await LoadWithProgress(address, op);
  if (op.Succeeded() && op.GetScene() != nullptr) {
    // Appended at the back, where `UnloadLastScene` takes it off again. `m_CurrentScene` is left
    // alone, so with the menus as base `IsMenusLoaded` turns true again afterwards.
    m_LoadedScenes.emplace_back(op.GetScene());
    if (m_SetLoadedSceneActive) GetEngine().GetScenes().SetActive(*op.GetScene());
  } else {
    // Nothing was loaded, so nothing is left to mend: the scene manager
    // takes later loads again.
    GameUtils::GameLog::LogError("Error when loading an additional scene", true);
  }
  if (m_HandleLoadingScreen) LoadingScreen(false);
  m_IsSceneFullyLoaded = true;
}

engine::Task GameSceneManager::AfterLoading() {
  if (OrientationManager* orientation = GetEngine().FindFirst<OrientationManager>()) {
    orientation->SetCanvasScalersIfRequired();
  }
  if (m_NextScene == SCENE::MENUS) {
    if (AudioManager* audio = GetEngine().FindFirst<AudioManager>()) audio->StopEndMatchSong();
    if (PersistentUiInput* ui = PersistentUi()) ui->SetupMenus();
  } else if (m_NextScene == SCENE::GAMEPLAY) {
    // The match's content is known once the fight's logic is set up.
    co_await engine::Until([this] {
      const GameplayLogic* logic = GameplayLogicSlot(GetEngine()).Get();
      return logic == nullptr || logic->IsGameplayLogicSettled();
    });
    if (PersistentUiInput* ui = PersistentUi()) ui->SetupGameplay();
  }
  co_await HandleMemory(m_NextScene);
  if (PopupsControl* popups = CurrentPopups(GetEngine())) {
    co_await popups->LoadScenePopups(static_cast<int>(m_NextScene), true);
  }
  // A settings popup left open from the previous scene goes at once.
  if (PersistentUiInput* ui = PersistentUi()) ui->ForceCompleteCloseSettings();
  // From here the new scene counts as current and further loads are accepted, although its set-up
  // has yet to run and input is still blocked. Whoever needs the set-up finished has to wait for
  // more than this flag, as `MenusRoutine` does with `IsLoaded`.
  m_CurrentScene = m_NextScene;
  m_IsSceneFullyLoaded = true;
  GetEngine().GetJournal().Info("scene", std::string("loaded ") + SceneName(m_CurrentScene));
  co_await SetupScene(m_CurrentScene);
  co_await engine::NextFrame();
  if (m_HandleLoadingScreen) LoadingScreen(false);
  BlockInput(false);
}

namespace {

// A scene's set-up runs as a task of the scene's own manager, which the
// engine stops when that manager goes (a quit or another load during the
// set-up): awaited inline, its frame would resume on the destroyed manager.
// A controller that is no component (a test's stand-in) is awaited inline.
template <class Controller>
engine::Task RunSceneSetup(Controller& controller) {
  auto* component = dynamic_cast<engine::Component*>(&controller);
  if (component == nullptr) {
    co_await controller.Setup();
    co_return;
  }
  co_await engine::Await(engine::StartTask(*component, controller.Setup()));
}

}  // namespace

engine::Task GameSceneManager::SetupScene(SCENE scene) {
  // Set-up holds until the session's data is ready; with no server data manager it goes on at
  // once.
  co_await engine::Until([] {
    const net::ServerDataManager* serverData = net::CurrentServerDataManager();
    return serverData == nullptr || serverData->IsReady();
  });
  if (scene != SCENE::LOGIN_SCENE) {
    GetEngine().GetScenes().RebuildLightProbes();
    if (scene == SCENE::MENUS) {
      if (MenusScene* menus = MenusSceneSlot(GetEngine()).Get()) co_await RunSceneSetup(*menus);
    }
    co_return;
  }
  if (auto* login = GetEngine().FindFirst<LoginSceneController>()) co_await RunSceneSetup(*login);
}

void GameSceneManager::Recover() {
  m_SceneQueue.clear();
  // Must be raised before `next` can run: without a popups manager it runs at once, and
  // `LoadScene` would refuse the log-in load with the flag down.
  m_IsSceneFullyLoaded = true;
  LoadingScreen(false);
  if (InputManager* input = GetEngine().FindFirst<InputManager>()) input->HardBlockInput(false);
  // Fixed now, since `m_NextScene` may have changed by the time the button is pressed. A failed
  // log-in load quits instead of trying the same load again.
  const bool fromLogin = m_NextScene == SCENE::LOGIN_SCENE;
  PopupsControl* popups = CurrentPopups(GetEngine());
  // The popup may outlive this manager, so the callback is bound to the manager's life.
  std::function<void()> next = engine::WhileAlive(*this, [fromLogin](GameSceneManager& manager) {
    if (fromLogin) {
      manager.QuitApplication(false);
    } else {
      manager.LoadScene(manager.m_LoginScene, SCENE::LOGIN_SCENE, false, true);
    }
  });
  if (popups == nullptr) {
    next();
    return;
  }
  // No cancel action is given, so by the popup's rule a background click takes the confirm action
  // and also ends in `next`.
  popups->ShowConfirmation({"POPUPS/TID_TEXT_WARNING", "ERROR/TID_INTERNAL_ERROR", "MISC/TID_OK", "", next, nullptr},
                           false);
}

engine::Task GameSceneManager::LoadLoginScene(bool unloadSkills) {
  LoadScene(m_LoginScene, SCENE::LOGIN_SCENE, unloadSkills, true);
  // The flag rises after a failed load as well, so the end of this wait does not prove that the
  // log-in scene is up.
  co_await engine::Until([this] { return m_IsSceneFullyLoaded; });
}

void GameSceneManager::LoadMenusScene(bool unloadSkills, TreasureRoomMode treasureRoomStatus) {
  engine::StartTask(*this, MenusRoutine(unloadSkills, treasureRoomStatus));
}

engine::Task GameSceneManager::MenusRoutine(bool unloadSkills, TreasureRoomMode mode) {
  co_await engine::Until([this] { return m_IsSceneFullyLoaded; });
  TreasureRoomHelperManager* treasure = GetEngine().FindFirst<TreasureRoomHelperManager>();
  const bool firstTutorial = treasure != nullptr && treasure->m_FirstTutorial;
  bool handleLoadingScreen = true;
  // For PROGRESSION outside the first tutorial the load gets `handleLoadingScreen` false, so
  // `AfterLoading` leaves the screen up; the other cases let the load show and hide it.
  if (mode == TreasureRoomMode::PROGRESSION && !firstTutorial) {
    // The progression section opens behind the loading screen.
    LoadingScreen(true);
    handleLoadingScreen = false;
  } else if (firstTutorial) {
    if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->m_ShowMenusUpgradeTutorial = true;
  }
  LoadScene(m_Menus, SCENE::MENUS, unloadSkills, nullptr, handleLoadingScreen);
  co_await engine::Until([this] { return m_IsSceneFullyLoaded; });
  if (mode == TreasureRoomMode::NORMAL || mode == TreasureRoomMode::TUTORIAL) co_return;
  // Without the menus' own manager there is no section to open.
  if (MenusSceneSlot(GetEngine()).Get() == nullptr) co_return;
  // The scene counts as loaded before its set-up has finished, so the sections wait for the menus'
  // own flag. The slot is read anew on each poll, and once more below, because the menus may go
  // meanwhile.
  co_await engine::Until([this] {
    const MenusScene* menus = MenusSceneSlot(GetEngine()).Get();
    return menus == nullptr || menus->IsLoaded();
  });
  MenusScene* menus = MenusSceneSlot(GetEngine()).Get();
  if (menus == nullptr) co_return;
  switch (mode) {
    case TreasureRoomMode::SHOP:
      menus->SetStoreSection(0);
      break;
    case TreasureRoomMode::PROGRESSION:
      if (treasure != nullptr && treasure->m_FirstTutorial) {
        treasure->m_FirstTutorial = false;
        menus->SetHomeSection(true);
      } else {
        LoadingScreen(true);
        menus->SetProgressionSection();
      }
      break;
    case TreasureRoomMode::BATTLEPASS:
      menus->SetBattlepassSection();
      break;
    case TreasureRoomMode::DAILY_REWARDS:
      if (PopupsControl* popups = CurrentPopups(GetEngine())) popups->ShowDailyRewards();
      break;
    case TreasureRoomMode::NORMAL:
    case TreasureRoomMode::TUTORIAL:
      break;
  }
}

// Ends once the load has been requested, unlike `LoadLoginScene`, which waits for it.
engine::Task GameSceneManager::LoadTreasureRoomScene(bool waitForAssets) {
  if (waitForAssets) co_await WaitForAssets();
  LoadScene(m_TreasureRoom, SCENE::TREASURE_ROOM, false, nullptr, true);
}

engine::Task GameSceneManager::LoadCharacterViewerScene(bool waitForAssets) {
  if (waitForAssets) co_await WaitForAssets();
  LoadScene(m_CharacterViewer, SCENE::CHARACTER_VIEWER, false, nullptr, true);
}

engine::Task GameSceneManager::WaitForAssets() {
  co_await engine::Until([this] {
    const AddressableManager* assets = GetEngine().FindFirst<AddressableManager>();
    return assets == nullptr || assets->m_IsLoaded;
  });
}

engine::Task GameSceneManager::HandleMemory(SCENE scene) {
  MemoryManager* memory = GetEngine().FindFirst<MemoryManager>();
  if (memory == nullptr) co_return;
  switch (scene) {
    case SCENE::GAMEPLAY:
      if (const GameplayLogic* logic = GameplayLogicSlot(GetEngine()).Get()) {
        MatchContent content = logic->GetMatchContent();
        co_await memory->OnGameplayLoad(m_Map, std::move(content.skills), std::move(content.heroes), std::nullopt,
                                        std::move(content.chests), std::move(content.avatars));
      } else {
        co_await memory->OnGameplayLoad(m_Map, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
      }
      break;
    case SCENE::CHARACTER_VIEWER:
      co_await memory->OnGameplayLoad(nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
      break;
    case SCENE::TREASURE_ROOM:
    case SCENE::LOGIN_SCENE:
      memory->OnMenusUnload();
      break;
    default:
      break;
  }
}

void GameSceneManager::UnloadLastScene() {
  // Fewer than two entries means that at most the base scene is left, which has to stay.
  if (!m_IsSceneFullyLoaded || m_LoadedScenes.size() < 2) return;
  m_IsSceneFullyLoaded = false;
  engine::Scene* last = m_LoadedScenes.back().Get();
  if (last == nullptr) {
    m_LoadedScenes.pop_back();
    m_IsSceneFullyLoaded = true;
    return;
  }
  engine::SceneOp op = GetEngine().GetScenes().Unload(*last);
  // Completion arrives later. The entry is popped only on success, so a failed unload keeps the
  // scene listed, and the flag rises either way.
  op.Then(engine::WhileAlive(*this, [](GameSceneManager& manager, const engine::SceneOp& done) {
    if (!done.Succeeded()) {
      GameUtils::GameLog::LogError("Error when loading the gameplay scene", true);
    } else {
      manager.m_LoadedScenes.pop_back();
      if (!manager.m_LoadedScenes.empty()) {
        // The scene just removed may have been the active one (`setActive`), so the base scene is
        // made active again.
        if (engine::Scene* first = manager.m_LoadedScenes.front().Get()) {
          manager.GetEngine().GetScenes().SetActive(*first);
        }
      }
    }
    manager.m_IsSceneFullyLoaded = true;
  }));
}

void GameSceneManager::QuitApplication(bool force) {
  if (m_IsQuitting && !force) return;
  m_IsQuitting = true;
  engine::StartTask(*this, QuitRoutine());
}

engine::Task GameSceneManager::QuitRoutine() {
  // A load chain still running owns the loaded scenes: unloading them
  // under it would unload a scene twice.
  co_await engine::Until([this] { return m_IsSceneFullyLoaded; });
  engine::Scenes& scenes = GetEngine().GetScenes();
  engine::SceneOp unloading;
  while (!m_LoadedScenes.empty()) {
    engine::Scene* last = m_LoadedScenes.back().Get();
    // Popped before the unload, unlike in `Chain`, since no later load will need the entry after a
    // quit.
    m_LoadedScenes.pop_back();
    if (last == nullptr) continue;
    unloading = scenes.Unload(*last);
    co_await WaitFor(unloading);
    if (!unloading.Succeeded()) break;  // a failed unload quits at once
  }
  // Read before the switch; the empty scene then keeps an active scene in place while the former
  // one unloads.
  engine::Scene* previous = scenes.Active();
  engine::Scene& quit = scenes.CreateEmpty("quit");
  scenes.SetActive(quit);
  // The former active scene is unloaded only if it is an ordinary one and still loaded, which
  // leaves out scenes of another kind and those already gone.
  if (previous != nullptr && previous != &quit && previous->GetKind() == engine::Scene::Kind::Normal &&
      previous->IsLoaded()) {
    unloading = scenes.Unload(*previous);
    co_await WaitFor(unloading);
  }
  // Saving comes first, as the quit ends the run; if either call throws a standard exception, the
  // handler still asks for the quit.
  try {
    GetEngine().GetPrefs().Save();
    GetEngine().Quit(0);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError(std::string("Quit Application behaviour had an exception: ") + error.what(), true);
    GetEngine().Quit(0);
  }
}

}  // namespace shell
