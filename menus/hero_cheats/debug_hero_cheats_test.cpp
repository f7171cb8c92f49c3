#include "menus/hero_cheats/debug_hero_cheats.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"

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

}  // namespace
}  // namespace menus
