/*
 * Starts a client with the registrations of the UI, account, fight and tools layers, then has the
 * scene manager load the character viewer. Progress is made by stepping frames until a condition
 * holds or a frame limit runs out, and a limit that runs out fails the test instead of hanging it.
 * OpenViewer comes first in a test: it fills viewer_, which the spawn check and the panel
 * accessors read.
 */
#include "tools/testing/viewer_fixture.h"

#include <iostream>

#include <gtest/gtest.h>

#include "account/register_managers.h"
#include "fight/register_managers.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "tools/character_viewer/character_viewer_layout.h"
#include "tools/register_managers.h"
#include "ui/register_managers.h"

namespace tools_testing {

ViewerFixture::ViewerFixture() {
  WriteServerConfig();
  client_ = &Start([](shell::PersistentManagers& root) {
    ui::RegisterManagers(root);
    account::RegisterManagers(root);
    fight::RegisterManagers(root);
    tools::RegisterManagers(root);
  });
}

ViewerFixture::~ViewerFixture() {
  // What the views asked for arrives before the engine goes.
  harness_.Step(3);
}

tools::CharacterViewerManager& ViewerFixture::OpenViewer() {
  shell::PersistentManagers& root = *client_;
  // The start-up is over only when the current step lies beyond kLastStep; being at kLastStep
  // still counts as starting.
  const bool started = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
  if (!started) harness_.GetJournal().Print(std::cerr);
  EXPECT_TRUE(started) << root.CurrentStep() << " " << root.CurrentStepName();
  shell::GameSceneManager& scenes = *root.m_GameScenesManager.Get();
  engine::StartTask(scenes, scenes.LoadCharacterViewerScene(true));
  const bool ready = StepUntil([&] {
    // Looked up again in each frame, because there may be no instance until the scene has loaded;
    // null just means not ready yet.
    const tools::CharacterViewerManager* viewer = tools::CharacterViewerManager::Instance(harness_.GetEngine());
    return viewer != nullptr && viewer->m_Ready;
  });
  if (!ready) harness_.GetJournal().Print(std::cerr);
  EXPECT_TRUE(ready) << "the character viewer was not set up";
  // Must be set before UntilSpawned, whose condition stays false while viewer_ is null.
  viewer_ = tools::CharacterViewerManager::Instance(harness_.GetEngine());
  EXPECT_TRUE(UntilSpawned()) << "the viewer's views did not spawn";
  // The loading screen lets taps through again.
  harness_.Step(2);
  return *viewer_;
}

bool ViewerFixture::UntilSpawned(int frames) {
  const auto filled = [](const tools::CharacterViewerManager::Slots& views, bool three) {
    // With three views slots 0, 1 and 2 must be filled; with a single view only slot 1 is looked
    // at, so empty outer slots do not hold up the wait.
    for (int slot = three ? 0 : 1; slot < (three ? 3 : 2); ++slot) {
      if (views[static_cast<std::size_t>(slot)].Get() == nullptr) return false;
    }
    return true;
  };
  return StepUntil(
      [&] {
        return viewer_ != nullptr && filled(viewer_->m_CharacterInstances, viewer_->m_MultipleCharacters) &&
               filled(viewer_->m_OpponentInstances, viewer_->m_MultipleTargets);
      },
      frames);
}

std::string ViewerFixture::InPanel(bool opponent, const char* control) {
  using C = tools::CharacterViewerControls;
  return std::string(opponent ? C::kOpponentPanel : C::kCharacterPanel) + "/" + control;
}

std::size_t ViewerFixture::Errors(const std::string& text) {
  std::size_t count = 0;
  for (const engine::JournalEntry& entry : harness_.GetJournal().Entries()) {
    if (entry.level == engine::Level::Error && entry.text.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace tools_testing
