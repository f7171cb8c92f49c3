#include "tools/client/play_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tools {
namespace {

TEST(PlayChoice, ModesAndATrainingRaidAreReadOthersRefused) {
  using fight::PlayMode;
  const struct {
    const char* text;
    std::optional<PlayMode> mode;
    const char* raid;
  } cases[] = {
      {"pvp", PlayMode::PVP, ""},
      {"friendly", PlayMode::FRIENDLY, ""},
      {"tournament", PlayMode::TOURNAMENT, ""},
      {"raid", PlayMode::RAID, ""},
      {"endless", PlayMode::ENDLESS, ""},
      {"sandbox", PlayMode::SANDBOX, ""},
      {"training", PlayMode::TRAINING, ""},
      {"training:raid_0005", PlayMode::TRAINING, "raid_0005"},
      {"training:", std::nullopt, ""},
      {"pvp:raid_0004", std::nullopt, ""},
      {"PVP", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const std::optional<PlayChoice> choice = ParsePlayChoice(c.text);
    ASSERT_EQ(choice.has_value(), c.mode.has_value()) << c.text;
    if (!choice) continue;
    EXPECT_EQ(choice->mode, *c.mode) << c.text;
    EXPECT_EQ(choice->raidId, c.raid) << c.text;
  }
}

}  // namespace
}  // namespace tools
