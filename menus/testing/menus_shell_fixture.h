// `MenusShellFixture`: the whole client start-up with every layer's own
// registration (the menus' too) over the local backend, a signed-in
// player (past the tutorials, team of three, by default), and the menus
// scene loaded as the session loads it, until the shell reports loaded and
// the loading screen is gone.
// Tests press the screens' controls through `driver_`.
#pragma once

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include "account/testing/menus_fixture.h"
#include "core/slots/manager_slots.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/testing/the.h"
#include "menus/frame/menus_manager.h"
#include "menus/testing/client_registration.h"
#include "model/player/account_flags.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_mode.h"
#include "ui/testing/journal_audio.h"
#include "ui/testing/loading_screen_probe.h"

namespace menus_testing {

class MenusShellFixture : public account_testing::MenusFixture {
 protected:
  ~MenusShellFixture() override {
    if (audio_ != nullptr) SlotsOf(harness_.GetEngine()).audio.Clear();
    // The loaded scenes go before the persistent root, which the base
    // destroys next, as the engine's own teardown orders them: their
    // screens were handed the root's managers, which outlive them.
    engine::Scenes& scenes = harness_->GetScenes();
    for (std::size_t i = 0; i < scenes.LoadedCount(); ++i) {
      engine::Scene& scene = scenes.LoadedAt(i);
      for (std::size_t left = scene.RootCount(); left > 0 && scene.RootCount() > 0; --left) {
        harness_->DestroyNow(scene.Root(0));
      }
    }
  }

  static constexpr const char* kTeam[] = {"hero_0001", "hero_0002", "hero_0003"};

  // A player past the tutorials with the team of three.
  static nlohmann::json Completed() {
    nlohmann::json player = Returning();
    player["m_AccountFlags"] =
        Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    player["m_HeroTeam"] = {kTeam[0], kTeam[1], kTeam[2]};
    player["m_Name"] = "Brannoc";
    player["m_SoftCurrency"] = 1250;
    player["m_HardCurrency"] = 40;
    player["m_ELO"] = 120;
    player["m_MaxELO"] = 150;
    return player;
  }

  // The start-up through every layer, to the log-in scene.
  void StartClient() {
    shell::PersistentManagers& root = Start(RegisterThroughMenusOverLocalHosts);
    const bool reached = Until([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    ASSERT_TRUE(reached);
    ASSERT_TRUE(ui_testing::StepPastTheSplash(harness_));
  }

  // The menus scene loaded as after a log-in; true once the shell is loaded.
  bool OpenMenus() {
    auto& scenes = engine::testing::The(harness_->FindFirst<shell::GameSceneManager>(), "the scene manager");
    scenes.LoadMenusScene(false, shell::TreasureRoomMode::NORMAL);
    const bool loaded = Until([] {
      const menus::MenusManager* shell = menus::MenusManager::Current();
      return shell != nullptr && shell->m_IsLoaded;
    });
    if (!loaded) harness_.GetJournal().Print(std::cerr);
    return loaded;
  }

  // Signed in as `player`, on the loaded menus.
  void StartOnMenus(nlohmann::json player = Completed()) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(LoadPlayer(std::move(player)));
    ASSERT_TRUE(OpenMenus());
    // The menus' load takes the loading screen down once it has ended,
    // after the shell reports loaded: a test begins on the menus as the
    // player sees them.
    ASSERT_TRUE(Until([&] { return !ui_testing::LoadingScreenShown(harness_.GetEngine()); }));
    // The queue's popups (daily rewards, patch notes) go before a test starts.
    Popups().CloseAllPopups();
    harness_.Step(2);
  }

  // From now on each sound played is journalled on "audio" by its name
  // ("PlaySound BUTTON_1").
  void RecordSounds() {
    audio_ = std::make_unique<ui_testing::JournalAudio>(harness_.GetEngine());
    SlotsOf(harness_.GetEngine()).audio.Fill(*audio_);
  }

  menus::MenusManager& Shell() { return engine::testing::The(menus::MenusManager::Current(), "the menu shell"); }

  std::unique_ptr<ui_testing::JournalAudio> audio_;
};

}  // namespace menus_testing
