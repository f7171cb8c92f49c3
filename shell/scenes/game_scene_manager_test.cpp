// Scene loading on the engine's scenes: one chain at a time, the gameplay
// pair, the progress on the loading screen, a failed load that returns to
// the log-in scene, the looping sounds stopped first, and quitting.
#include "shell/scenes/game_scene_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "core/testing/shipped_files.h"
#include "core/text/translation.h"
#include "engine/core/harness.h"
#include "engine/core/scene.h"
#include "shell/audio/audio_manager.h"
#include "shell/input/input_manager.h"
#include "shell/scenes/menus_scene.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/testing/recording_loading_screen.h"
#include "shell/testing/stand_in_popups.h"

namespace shell {
namespace {

using SCENE = GameSceneManager::SCENE;

class SceneLoading : public ::testing::Test {
 protected:
  SceneLoading() {
    engine::Engine& e = harness_.GetEngine();
    for (const char* name :
         {"LoginScene", "Menus", "TreasureRoom", "Gameplay", "Gameplay-Logic_Desktop", "Gameplay-Logic_Mobile"}) {
      // The builder captures `name` by value: the lambda runs at load time, long after the loop
      // variable is gone. Each scene gets a single root, enough to count as loaded.
      e.GetScenes().Register(name, name, [name](engine::Scene& scene) { scene.CreateRoot(name); });
    }
    engine::Object& root = e.CreateObject("PersistentManagers");
    // Loading a scene drops the earlier ones; unmarked, the managers under test could go with them
    // and leave the pointers below dangling.
    e.MarkPersistent(root);
    input_ = &root.Add<InputManager>();
    screen_ = &root.Add<shell_testing::RecordingLoadingScreen>();
    popups_ = &root.Add<shell_testing::StandInPopups>();
    audio_ = &root.Add<AudioManager>();
    treasure_ = &root.Add<TreasureRoomHelperManager>();
    scenes_ = &root.Add<GameSceneManager>();
  }

  // True means the load ended within 50 steps, not that it succeeded: the same flag is also true
  // after a failed load. Tests that care which scene is there check `Loaded` too.
  bool LoadAndWait(const std::string& address, SCENE scene) {
    scenes_->LoadScene(address, scene, false, true);
    return harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 50);
  }
  bool Loaded(const char* name) const { return harness_->GetScenes().IsLoaded(name); }

  // Mutable so that the const `Loaded` can reach the engine. It is declared first and so is built
  // before the constructor body asks it for the engine.
  mutable engine::Harness harness_{core_testing::WithShippedFiles()};
  // The engine's object owns these components; the fixture only borrows them.
  InputManager* input_ = nullptr;
  shell_testing::RecordingLoadingScreen* screen_ = nullptr;
  shell_testing::StandInPopups* popups_ = nullptr;
  AudioManager* audio_ = nullptr;
  TreasureRoomHelperManager* treasure_ = nullptr;
  GameSceneManager* scenes_ = nullptr;
};

// Stands in for the menus scene's manager: records what the scene manager
// asks of it.
struct RecordingMenus : MenusScene {
  // Holds the calls in the order they came, with their arguments in the text, so one vector
  // comparison checks order, arguments and unexpected calls together.
  std::vector<std::string> calls;
  bool loaded = false;
  // Finishes on its first run without waiting for a frame, so `loaded` is already true when the
  // caller goes on.
  engine::Task Setup() override {
    calls.emplace_back("Setup");
    loaded = true;
    co_return;
  }
  bool IsLoaded() const override { return loaded; }
  void UnloadMenusAssets() override { calls.emplace_back("UnloadMenusAssets"); }
  void SetStoreSection(int tab) override { calls.push_back("SetStoreSection " + std::to_string(tab)); }
  void SetHomeSection(bool flag) override { calls.push_back(std::string("SetHomeSection ") + (flag ? "1" : "0")); }
  void SetProgressionSection() override { calls.emplace_back("SetProgressionSection"); }
  void SetBattlepassSection() override { calls.emplace_back("SetBattlepassSection"); }
};

TEST_F(SceneLoading, ASecondLoadDuringALoadIsRefusedAndInputStaysBlocked) {
  // The scripted 5 keeps this load running past the second request and the two steps below; the
  // false lets it succeed.
  harness_->GetScenes().ScriptLoad("LoginScene", {5, false});
  scenes_->LoadScene("LoginScene", SCENE::LOGIN_SCENE, false, false);
  scenes_->LoadScene("Menus", SCENE::MENUS, false, false);
  // The refusal is written during the call itself, before any frame is stepped.
  EXPECT_EQ(harness_.GetJournal().Count("game", "Trying to load MENUS while there is a scene loading."), 1u);
  ASSERT_TRUE(harness_.Step(2));
  EXPECT_FALSE(input_->CanProcessInput());
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  // Input may be released a little after the scene counts as fully loaded, hence the extra steps
  // before the check.
  ASSERT_TRUE(harness_.Step(2));
  EXPECT_TRUE(input_->CanProcessInput());
  EXPECT_EQ(scenes_->GetCurrentSceneName(), SCENE::LOGIN_SCENE);
  // The refused request is dropped, not queued: the menus do not follow once the log-in scene is
  // in.
  EXPECT_FALSE(Loaded("Menus"));
}

TEST_F(SceneLoading, GameplayLoadsItsSceneAndTheLogicScene) {
  ASSERT_TRUE(LoadAndWait("LoginScene", SCENE::LOGIN_SCENE));
  ASSERT_TRUE(LoadAndWait("Gameplay", SCENE::GAMEPLAY));
  EXPECT_TRUE(Loaded("Gameplay"));
  // One request for the gameplay scene also brings in the desktop logic scene, which the test did
  // not ask for by name.
  EXPECT_TRUE(Loaded("Gameplay-Logic_Desktop"));
  // The gameplay checks find the logic scene under its name.
  EXPECT_TRUE(GameUtils::IsGameplaySceneLoaded());
  EXPECT_FALSE(Loaded("LoginScene"));
  // The pair takes two entries for one request. The map is the active scene, not the logic scene.
  EXPECT_EQ(scenes_->m_LoadedScenes.size(), 2u);
  EXPECT_EQ(harness_->GetScenes().Active()->Name(), "Gameplay");
}

TEST_F(SceneLoading, TheLoginSceneShowsTheLoadingScreenAndTheProgress) {
  harness_->GetScenes().ScriptLoad("LoginScene", {2, false});
  // Started directly rather than through `LoadScene` to get a handle on the task. The checks that
  // follow come before any step, so the screen and the input block must be in place by the task's
  // first wait.
  engine::TaskHandle login = engine::StartTask(*scenes_, scenes_->LoadLoginScene(false));
  EXPECT_TRUE(screen_->m_IsShown);
  EXPECT_TRUE(input_->IsHardBlocked());
  // One step into a load scripted to 2 must leave the bar strictly between empty and full.
  ASSERT_TRUE(harness_.Step());
  const float progress = screen_->m_Fill;
  EXPECT_GT(progress, 0.0f);
  EXPECT_LT(progress, 1.0f);
  // The percentage is cut, not rounded: a fill of 0.456 gives 45.6 and reads "45%". The expected
  // text uses the fill just read, so it does not depend on how the engine spreads progress over
  // frames.
  EXPECT_EQ(screen_->m_Text, GameUtils::GetTranslation("LOGIN/TID_SCENE") + ": " +
                                 std::to_string(static_cast<int>(progress * 100.0f)) + "%");
  ASSERT_TRUE(harness_.StepUntil([&] { return login.IsDone(); }, 20));
  EXPECT_TRUE(screen_->m_FakeBar);
  // The task's end and the hiding of the screen need not fall in the same frame.
  ASSERT_TRUE(harness_.Step(2));
  EXPECT_FALSE(screen_->m_IsShown);
  EXPECT_TRUE(input_->CanProcessInput());
  EXPECT_EQ(harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE"), 1u);
}

TEST_F(SceneLoading, AFailedLoadShowsAnErrorAndReturnsToTheLogInScene) {
  ASSERT_TRUE(LoadAndWait("LoginScene", SCENE::LOGIN_SCENE));
  // The true makes this load fail.
  harness_->GetScenes().ScriptLoad("Menus", {1, true});
  scenes_->LoadScene("Menus", SCENE::MENUS, false, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return popups_->IsPopupShown(); }, 20));
  // A failed load also counts as ended, and the loading screen is gone while the popup shows.
  // Otherwise the player would be stuck behind it.
  EXPECT_TRUE(scenes_->IsCurrentSceneFullyLoaded());
  EXPECT_FALSE(screen_->m_IsShown);
  EXPECT_EQ(harness_.GetJournal().Count("game", "Error when loading the scene MENUS"), 1u);
  // Dismissing the popup is what starts the way back; clicking beside it counts as much as
  // accepting, which the next test uses.
  popups_->ClickBackground();
  // The flag alone would prove nothing here, as it was already true with the popup open.
  ASSERT_TRUE(harness_.StepUntil([&] { return Loaded("LoginScene") && scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  EXPECT_EQ(scenes_->GetCurrentSceneName(), SCENE::LOGIN_SCENE);
  // The next load is accepted.
  harness_->GetScenes().ScriptLoad("Menus", {1, false});
  ASSERT_TRUE(LoadAndWait("Menus", SCENE::MENUS));
  EXPECT_EQ(scenes_->GetCurrentSceneName(), SCENE::MENUS);
  EXPECT_TRUE(Loaded("Menus"));
}

TEST_F(SceneLoading, ASceneWithoutABuilderFailsIntoTheLogInScene) {
  ASSERT_TRUE(LoadAndWait("LoginScene", SCENE::LOGIN_SCENE));
  // The fixture registers no builder for this address, so the load fails with no script at all.
  scenes_->LoadScene("CharacterViewer", SCENE::CHARACTER_VIEWER, false, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return popups_->IsPopupShown(); }, 20));
  popups_->PressAccept();
  ASSERT_TRUE(harness_.StepUntil([&] { return Loaded("LoginScene") && scenes_->IsCurrentSceneFullyLoaded(); }, 20));
}

TEST_F(SceneLoading, AFailedLogInSceneQuitsFromItsPopup) {
  // When the log-in scene itself fails there is no scene to fall back to, so accepting the popup
  // ends the game instead of loading again.
  harness_->GetScenes().ScriptLoad("LoginScene", {1, true});
  scenes_->LoadScene("LoginScene", SCENE::LOGIN_SCENE, false, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return popups_->IsPopupShown(); }, 20));
  popups_->PressAccept();
  // The condition never holds, so this call only runs frames and has to return false. The proof of
  // the quit is in the two checks after it, and exit code 0 marks it as a normal end.
  EXPECT_FALSE(harness_.StepUntil([] { return false; }, 20));
  EXPECT_TRUE(harness_->QuitRequested());
  EXPECT_EQ(harness_->ExitCode(), 0);
}

TEST_F(SceneLoading, AnAdditionalSceneLoadsBesideTheOthersAndTheLastSceneUnloadsAlone) {
  // Not among the fixture's scenes, so the tests that load it beside another register it
  // themselves.
  harness_->GetScenes().Register("Hero", "Hero", [](engine::Scene& scene) { scene.CreateRoot("HeroStage"); });
  ASSERT_TRUE(LoadAndWait("Menus", SCENE::MENUS));
  // With a single entry in the list the unload does nothing; removing it would leave the game with
  // no scene.
  scenes_->UnloadLastScene();
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_TRUE(Loaded("Menus")) << "the one scene loaded stays";

  harness_->GetScenes().ScriptLoad("Hero", {3, false});
  scenes_->LoadAdditionalScene("Hero", "Stage", true, true);
  // An additional load clears the same flag as a full one, and does so within the call.
  EXPECT_FALSE(scenes_->IsCurrentSceneFullyLoaded());
  EXPECT_TRUE(screen_->m_IsShown);
  EXPECT_EQ(harness_.GetJournal().Count("ui.loading", "text Loading Stage..."), 1u);
  // Repeated while the first is still running. Had it been taken, the list below would hold 3
  // entries instead of 2.
  scenes_->LoadAdditionalScene("Hero", "Stage", true, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  EXPECT_FALSE(screen_->m_IsShown);
  EXPECT_EQ(scenes_->m_LoadedScenes.size(), 2u) << "a second request during the load is ignored";
  EXPECT_EQ(harness_->GetScenes().Active()->Name(), "Hero");
  // An additional scene becomes the engine's active scene here, but the manager's own idea of
  // where the player is does not move.
  EXPECT_EQ(scenes_->GetCurrentSceneName(), SCENE::MENUS) << "the current scene stays";

  scenes_->UnloadLastScene();
  // Unloading counts as a change in progress as well, so callers must wait for the flag before the
  // next request.
  EXPECT_FALSE(scenes_->IsCurrentSceneFullyLoaded());
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  EXPECT_FALSE(Loaded("Hero"));
  EXPECT_TRUE(Loaded("Menus"));
  EXPECT_EQ(scenes_->m_LoadedScenes.size(), 1u);
  // With the last scene gone, the active role goes back to the one left.
  EXPECT_EQ(harness_->GetScenes().Active()->Name(), "Menus");

  // Without the flags the active scene and the loading screen stay.
  scenes_->LoadAdditionalScene("Hero", "Stage", false, false);
  EXPECT_FALSE(screen_->m_IsShown);
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  EXPECT_TRUE(Loaded("Hero"));
  EXPECT_EQ(harness_->GetScenes().Active()->Name(), "Menus");
}

TEST_F(SceneLoading, AnAdditionalSceneIsRefusedDuringALoadAndAFailedOneLeavesLaterLoadsOpen) {
  harness_->GetScenes().Register("Hero", "Hero", [](engine::Scene& scene) { scene.CreateRoot("HeroStage"); });
  harness_->GetScenes().ScriptLoad("Menus", {4, false});
  scenes_->LoadScene("Menus", SCENE::MENUS, false, true);
  scenes_->LoadAdditionalScene("Hero", "Stage", true, false);
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  // More frames after the load's end, to show that the refused request was not merely put off.
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_FALSE(Loaded("Hero"));

  harness_->GetScenes().ScriptLoad("Hero", {1, true});
  // A failed additional load ends with an error line, the screen hidden and no entry left in the
  // list, and the current scene stays. The retry after it shows that nothing stays locked.
  scenes_->LoadAdditionalScene("Hero", "Stage", true, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  EXPECT_EQ(harness_.GetJournal().Count("game", "Error when loading an additional scene"), 1u);
  EXPECT_FALSE(screen_->m_IsShown);
  EXPECT_EQ(scenes_->m_LoadedScenes.size(), 1u);
  harness_->GetScenes().ScriptLoad("Hero", {1, false});
  scenes_->LoadAdditionalScene("Hero", "Stage", true, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return scenes_->IsCurrentSceneFullyLoaded(); }, 20));
  EXPECT_TRUE(Loaded("Hero"));
}

TEST_F(SceneLoading, EveryLoadFirstClearsTheLoopingSounds) {
  ASSERT_TRUE(LoadAndWait("LoginScene", SCENE::LOGIN_SCENE));
  audio_->PlaySoundLoop(std::make_shared<const engine::AudioClip>(engine::AudioClip{"loop", 2.0f}));
  ASSERT_EQ(audio_->m_ActiveLoopSources.size(), 1u);
  scenes_->LoadScene("Menus", SCENE::MENUS, false, true);
  // Checked before any frame runs: the loops are cleared inside the call, not at some later point
  // of the load.
  EXPECT_TRUE(audio_->m_ActiveLoopSources.empty());
  ASSERT_TRUE(harness_.Step());
}

TEST_F(SceneLoading, QuittingUnloadsEverySceneAndSavesThePreferences) {
  ASSERT_TRUE(LoadAndWait("Gameplay", SCENE::GAMEPLAY));
  harness_->GetPrefs().SetInt("Marker", 7);
  scenes_->QuitApplication(false);
  // Asking twice must do no harm: the quit still ends with code 0 and both gameplay scenes
  // unloaded.
  scenes_->QuitApplication(false);
  EXPECT_FALSE(harness_.StepUntil([] { return false; }, 30));
  EXPECT_EQ(harness_->ExitCode(), 0);
  EXPECT_FALSE(Loaded("Gameplay"));
  EXPECT_FALSE(Loaded("Gameplay-Logic_Desktop"));
  harness_.Restart();
  // Read back after a restart, so 7 can only come from saved preferences; without the save the
  // default 0 would appear.
  EXPECT_EQ(harness_->GetPrefs().GetInt("Marker", 0), 7);
}

TEST_F(SceneLoading, TheReturnFromTheTreasureRoomOpensTheScreenItsChestsCameFrom) {
  // One visit to the treasure room: why it was made, whether the first tutorial was on, the calls
  // the menus must then receive, and whether the loading screen is still up afterwards.
  struct Case {
    TreasureRoomMode mode;
    bool firstTutorial;
    std::vector<std::string> calls;
    bool screenShown;
  };
  const Case cases[] = {
      {TreasureRoomMode::NORMAL, false, {"Setup"}, false},
      {TreasureRoomMode::TUTORIAL, false, {"Setup"}, false},
      {TreasureRoomMode::SHOP, false, {"Setup", "SetStoreSection 0"}, false},
      {TreasureRoomMode::BATTLEPASS, false, {"Setup", "SetBattlepassSection"}, false},
      {TreasureRoomMode::DAILY_REWARDS, false, {"Setup"}, false},
      // The progression section opens behind the loading screen, which the
      // load then leaves on; the first tutorial goes home instead.
      {TreasureRoomMode::PROGRESSION, false, {"Setup", "SetProgressionSection"}, true},
      {TreasureRoomMode::PROGRESSION, true, {"Setup", "SetHomeSection 1"}, false},
  };
  // Every case starts in the treasure room, so loading the menus is a return from it. The loop
  // goes back there before the next case.
  ASSERT_TRUE(LoadAndWait("TreasureRoom", SCENE::TREASURE_ROOM));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    RecordingMenus menus;
    // The slot refers to this local, so it has to be cleared before the iteration ends.
    MenusSceneSlot(harness_.GetEngine()).Fill(menus);
    treasure_->m_FirstTutorial = c.firstTutorial;
    scenes_->LoadMenusScene(false, c.mode);
    // Waiting for the menus alone would be too early: `loaded` turns true in `Setup`, and the
    // section call comes after it.
    ASSERT_TRUE(
        harness_.StepUntil([&] { return scenes_->IsMenusLoaded() && menus.calls.size() >= c.calls.size(); }, 40));
    // Gives a surplus call time to arrive, so the exact comparison would catch it.
    ASSERT_TRUE(harness_.Step(3));
    EXPECT_EQ(menus.calls, c.calls);
    // The return uses the flag up, so a later progression visit opens its own section again.
    EXPECT_FALSE(treasure_->m_FirstTutorial);
    EXPECT_EQ(screen_->m_IsShown, c.screenShown);
    // Daily rewards have no section call; their return shows a popup instead, and the other modes
    // must not.
    EXPECT_EQ(popups_->GetPopupByType("DAILY_REWARDS") != nullptr, c.mode == TreasureRoomMode::DAILY_REWARDS);
    // Closes the daily rewards popup before the next case looks for one.
    popups_->ClickBackground();
    // Leaving the menus releases their assets first.
    ASSERT_TRUE(LoadAndWait("TreasureRoom", SCENE::TREASURE_ROOM));
    EXPECT_EQ(menus.calls.back(), "UnloadMenusAssets");
    // Only now, after the menus have been left: cleared earlier, the slot could not have passed on
    // `UnloadMenusAssets`.
    MenusSceneSlot(harness_.GetEngine()).Clear();
  }
}

// The menus scene's manager as a component whose set-up outlasts it: its
// object goes (a quit, another load) while the set-up still waits.
struct SlowMenus : engine::Component, MenusScene {
  // Both pointers lead to locals of the test, which can still be read once the component is gone.
  bool* resumedAfterDestroy = nullptr;
  bool* destroyed = nullptr;
  // Waits until destruction, then writes. If the frame were resumed after its object went, the
  // loop would end and the write would show it.
  engine::Task Setup() override {
    while (!*destroyed) co_await engine::NextFrame();
    *resumedAfterDestroy = true;
  }
  // Stays false, as this set-up does not complete.
  bool IsLoaded() const override { return false; }
  void UnloadMenusAssets() override {}
  void SetStoreSection(int) override {}
  void SetHomeSection(bool) override {}
  void SetProgressionSection() override {}
  void SetBattlepassSection() override {}
  void OnDestroyed() override { *destroyed = true; }
};

TEST_F(SceneLoading, AMenusManagerDestroyedDuringItsSetupStopsItAndTheLoadEnds) {
  bool destroyed = false;
  bool resumedAfterDestroy = false;
  engine::Object& object = harness_->CreateObject("MenusManager");
  // Keeps the object alive through the scene change, so the test alone decides when it goes.
  harness_->MarkPersistent(object);
  auto& menus = object.Add<SlowMenus>();
  menus.destroyed = &destroyed;
  menus.resumedAfterDestroy = &resumedAfterDestroy;
  MenusSceneSlot(harness_.GetEngine()).Fill(menus);
  scenes_->LoadScene("Menus", SCENE::MENUS, false, true);
  ASSERT_TRUE(harness_.StepUntil([&] { return Loaded("Menus"); }, 30));
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_FALSE(input_->CanProcessInput()) << "the set-up still runs";
  // Emptied before the object is destroyed, so the slot does not refer to a dead manager.
  MenusSceneSlot(harness_.GetEngine()).Clear();
  harness_->Destroy(object);
  ASSERT_TRUE(harness_.StepUntil([&] { return input_->CanProcessInput(); }, 20)) << "the load goes on to its end";
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumedAfterDestroy) << "the set-up's frame never resumes once its manager is gone";
}

TEST_F(SceneLoading, EachChestSourceReplacesWhatWasPendingAndLoadsTheRoom) {
  ASSERT_TRUE(LoadAndWait("LoginScene", SCENE::LOGIN_SCENE));
  Model::PlayerChest first;
  first.m_ChestId = "chest_0029";
  Model::PlayerChest second;
  second.m_ChestId = "chest_0036";
  // Set beforehand to show that neither the sources nor `Clear` touch it.
  treasure_->m_FirstTutorial = true;

  treasure_->SetTutorialChest(first);
  EXPECT_EQ(treasure_->m_Status, TreasureRoomMode::TUTORIAL);
  EXPECT_EQ(treasure_->m_VisualChestDefId, std::optional<std::string>("chest_0029"));
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_EQ(scenes_->GetCurrentSceneName(), SCENE::LOGIN_SCENE) << "the tutorial's chest waits for the fight's end";

  auto loot = std::make_shared<const Raid::Loot>();
  // This overload carries a known loot and an id, so the tutorial's chest leaves the queue and
  // nothing takes its place.
  treasure_->SetBoughtChest("chest_0036", loot);
  EXPECT_EQ(treasure_->m_Status, TreasureRoomMode::SHOP);
  EXPECT_EQ(treasure_->m_PrecalculatedLoot, loot);
  EXPECT_TRUE(treasure_->m_PlayerChests.empty());
  ASSERT_TRUE(harness_.StepUntil([&] { return Loaded("TreasureRoom") && scenes_->IsCurrentSceneFullyLoaded(); }, 30));

  // Three chests with a repeated one: duplicates are kept and the order holds, with `first` at the
  // back.
  treasure_->SetBattlepassChests({second, second, first});
  EXPECT_EQ(treasure_->m_Status, TreasureRoomMode::BATTLEPASS);
  EXPECT_EQ(treasure_->m_PrecalculatedLoot, nullptr);
  // Left over from the bought chest, not taken from the new ones: queuing a list does not set this
  // id.
  EXPECT_EQ(treasure_->m_VisualChestDefId, std::optional<std::string>("chest_0036"));
  ASSERT_EQ(treasure_->m_PlayerChests.size(), 3u);
  EXPECT_EQ(treasure_->m_PlayerChests.back().m_ChestId, std::optional<std::string>("chest_0029"));
  treasure_->SetBoughtChest(first);
  EXPECT_EQ(treasure_->m_Status, TreasureRoomMode::SHOP);
  // The queue drops from 3 to 1: a new source replaces it rather than adding to it.
  ASSERT_EQ(treasure_->m_PlayerChests.size(), 1u);

  treasure_->Clear();
  EXPECT_EQ(treasure_->m_Status, TreasureRoomMode::NORMAL);
  EXPECT_EQ(treasure_->m_VisualChestDefId, std::nullopt);
  EXPECT_TRUE(treasure_->m_PlayerChests.empty());
  EXPECT_TRUE(treasure_->m_FirstTutorial);
}

TEST_F(SceneLoading, TheChestQueueSetsUpOnceCountingItsStepTwice) {
  Model::PlayerChest chest;
  chest.m_ChestId = "chest_0029";
  treasure_->SetTutorialChest(chest);
  engine::StartTask(*treasure_, treasure_->Setup());
  // Set before the set-up's only wait, so it does not mean that the set-up has ended; the steps
  // below let it finish.
  ASSERT_TRUE(harness_.StepUntil([&] { return treasure_->m_IsLoaded; }, 5));
  ASSERT_TRUE(harness_.Step(2));
  EXPECT_TRUE(treasure_->m_PlayerChests.empty()) << "the set-up starts with an empty queue";
  EXPECT_EQ(treasure_->m_VisualChestDefId, std::nullopt);
  EXPECT_EQ(treasure_->m_Status, TreasureRoomMode::TUTORIAL) << "the mode is left as it was";
  const auto counted = [&] {
    return harness_->GetJournal().Count("tracking", TreasureRoomHelperManager::kTrackingName);
  };
  // One entry for the start of the step and one for its end.
  EXPECT_EQ(counted(), 2u);

  // A second run (a later log-in) ends at once and keeps what is queued.
  treasure_->SetTutorialChest(chest);
  engine::StartTask(*treasure_, treasure_->Setup());
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_EQ(counted(), 2u);
  EXPECT_EQ(treasure_->m_PlayerChests.size(), 1u);
}

}  // namespace
}  // namespace shell
