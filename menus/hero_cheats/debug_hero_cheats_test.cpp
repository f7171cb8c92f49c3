#include "menus/hero_cheats/debug_hero_cheats.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "menus/links/play_mode.h"
#include "menus/links/team_selection_links.h"
#include "menus/testing/fake_hero_shell.h"

namespace menus {
namespace {

TEST(DebugHeroCheats, TheUnlockChainSendsTheSkinUnlocksOneAtATime) {
  engine::Harness h;
  auto& cheats = h->CreateObject("Cheats").Add<DebugHeroCheats>();
  std::vector<std::string> sent;
  std::vector<std::function<void()>> pending;
  cheats.m_Send = [&](const std::string& command, std::function<void()> applied) {
    sent.push_back(command);
    pending.push_back(std::move(applied));
  };
  cheats.Setup();
  const std::vector<std::string> commands = DebugHeroCheats::UnlockCommands();
  ASSERT_EQ(commands.size(), 5u + 53u);
  EXPECT_EQ(commands[2], "set_level 10");
  EXPECT_EQ(commands[5], "unlock_skin hero_variant_0045");
  while (!pending.empty()) {
    EXPECT_EQ(pending.size(), 1u) << "after " << sent.back();
    std::function<void()> next = std::move(pending.back());
    pending.pop_back();
    next();
  }
  EXPECT_EQ(sent, commands);
}

// The team selection as the cheats reload it.
class CountingTeamSelection : public TeamSelectionLinks {
 public:
  void ReloadHeroSlots() override { ++reloads; }
  void Setup(PlayMode /*mode*/) override {}
  PlayMode GetPlayMode() const override { return PlayMode::NONE; }
  void ClearVisorSelection() override {}
  void ShowScreenAgain() override {}
  int reloads = 0;
};

// The cheats handed a fake shell: the currencies are refreshed after the
// fragments and the currency step, and the team's hero list once the chain
// ends; without a shell (none handed in, or none answering) nothing breaks.
TEST(DebugHeroCheats, RefreshTheShellItIsHandedWhenTheChainAdvances) {
  engine::Harness h;
  menus_testing::FakeHeroShell shell;
  CountingTeamSelection selection;
  shell.teamSelection = &selection;
  DebugHeroCheatsServices services;
  services.m_Heroes = shell.Seat();
  auto& cheats = h->CreateObject("Cheats").Add<DebugHeroCheats>(services);
  cheats.m_Send = [](const std::string& /*command*/, std::function<void()> applied) {
    if (applied) applied();
  };
  cheats.AddHeroFragments();
  EXPECT_EQ(shell.calls, std::vector<std::string>{"UpdateCurrencies"});
  cheats.Setup();
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"UpdateCurrencies", "UpdateCurrencies"}));
  EXPECT_EQ(selection.reloads, 1);

  auto& bare = h->CreateObject("Bare").Add<DebugHeroCheats>();
  bare.m_Send = cheats.m_Send;
  bare.AddHeroFragments();
  bare.Setup();
  EXPECT_EQ(selection.reloads, 1);
}

}  // namespace
}  // namespace menus
