// The stand-in's own promises: one popup at a time, its buttons and
// background, and the slot through which the shell finds it.
#include "shell/testing/stand_in_popups.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/object.h"

namespace shell_testing {
namespace {

TEST(StandInPopups, ShowsOneAtATimeAndRunsItsButtons) {
  engine::Harness harness;
  auto& popups = harness->CreateObject("popups").Add<StandInPopups>();
  std::vector<std::string> pressed;
  popups.ShowConfirmation(
      {"T1", "X1", "OK", "NO", [&] { pressed.push_back("ok1"); }, [&] { pressed.push_back("no1"); }}, true);
  popups.ShowPopupInformation("T2", "X2", "OK");
  ASSERT_NE(popups.GetPopupByType("CONFIRMATION"), nullptr);
  popups.ClickBackground();  // this one ignores the background
  EXPECT_NE(popups.GetPopupByType("CONFIRMATION"), nullptr);
  popups.PressCancel();
  EXPECT_EQ(pressed, std::vector<std::string>{"no1"});
  ASSERT_NE(popups.GetPopupByType("INFORMATION"), nullptr);
  popups.ClickBackground();
  EXPECT_FALSE(popups.IsPopupShown());
  EXPECT_EQ(harness.GetJournal().Count("ui.popups", "show CONFIRMATION"), 1u);
  EXPECT_EQ(harness.GetJournal().Count("ui.popups", "close INFORMATION"), 1u);
  EXPECT_EQ(harness.GetJournal().Find("ui.popups", "show CONFIRMATION").front().Field("buttons"), "OK,NO");
  EXPECT_TRUE(popups.ShownPopups().empty());
  EXPECT_EQ(shell::CurrentPopups(harness.GetEngine()), &popups);
}

}  // namespace
}  // namespace shell_testing
