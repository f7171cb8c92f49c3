// The start-up with the accounts layer registered: the popup queue's
// arena-unlocked show reaches the arena popup's own screen, in arena mode
// below the road's last arena and in road mode at it.
#include <iostream>

#include <gtest/gtest.h>

#include "account/arena/popup_arena_unlocked_handler.h"
#include "account/register_managers.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/popups_manager.h"
#include "ui/register_managers.h"

namespace account {
namespace {

class ArenaStartup : public shell_testing::StartupTest {};

TEST_F(ArenaStartup, TheQueuesArenaSetUpsReachTheArenaPopup) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start([](shell::PersistentManagers& r) {
    ui::RegisterManagers(r);
    account::RegisterManagers(r);
  });
  const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
  if (!reached) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(reached) << root.CurrentStep() << " " << root.CurrentStepName();

  ui::PopupsManager* popups = ui::PopupsManager::Find(harness_.GetEngine());
  ASSERT_NE(popups, nullptr);
  // The sample road has four arenas; the second is shown in arena mode.
  int unlocked = 1;
  engine::StartTask(*popups, popups->AttemptShowNewArenaPopup(unlocked));
  ASSERT_TRUE(StepUntil([&] { return unlocked == -1; }));
  engine::Object* popup = popups->GetPopupByType(ui::PopupKind::ARENA_UNLOCKED);
  ASSERT_NE(popup, nullptr);
  auto* handler = popup->Get<PopupArenaUnlockedHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_EQ(handler->m_ArenaIndex, 1);
  const engine::Object* arenaSection = handler->m_ArenaSection.Get();
  ASSERT_NE(arenaSection, nullptr);
  EXPECT_TRUE(arenaSection->ActiveSelf());

  unlocked = 3;
  engine::StartTask(*popups, popups->AttemptShowNewArenaPopup(unlocked));
  ASSERT_TRUE(StepUntil([&] { return unlocked == -1; }));
  EXPECT_EQ(handler->m_ArenaIndex, 3);
  EXPECT_FALSE(arenaSection->ActiveSelf()) << "the last arena opens the road";
  const engine::Object* roadSection = handler->m_QuillmarRoadSection.Get();
  ASSERT_NE(roadSection, nullptr);
  EXPECT_TRUE(roadSection->ActiveSelf());
}

}  // namespace
}  // namespace account
