// The menus shell's slot: the play modes, the home and the progression road
// reach the shell through it while the shell lives, and find it empty after.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/menus_shell_links.h"

namespace menus {
namespace {

TEST(MenusShellLinks, TheShellFillsItsSlotWhileItLives) {
  engine::Harness h;
  EXPECT_EQ(MenusShellSlot(h.GetEngine()).Get(), nullptr);
  MenusManager& shell = h->CreateObject("Menus").Add<MenusManager>();
  EXPECT_EQ(MenusShellSlot(h.GetEngine()).Get(), &shell);
  // The same shell as the one the menus' own look-up finds.
  EXPECT_EQ(MenusManager::Current(), &shell);
  h->Destroy(shell.GetObject());
  h.Step();
  EXPECT_EQ(MenusShellSlot(h.GetEngine()).Get(), nullptr);
}

}  // namespace
}  // namespace menus
