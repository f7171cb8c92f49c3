#include "tools/client/play_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "fight/client/match_launch.h"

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

// The team selection's stand-in: what the driver asks of it.
class RecordingPicker : public fight::HeroPicker {
 public:
  void OpenSelection(fight::PlayMode mode, const RaidDef* /*raid*/) override {
    calls.push_back(mode == fight::PlayMode::PVP ? "open pvp" : "open");
  }
  void PressPlay() override { calls.push_back("play"); }
  void EnablePlayButton(bool /*enabled*/) override {}
  void CloseCharacterSelection() override {}

  std::vector<std::string> calls;
};

TEST(PlayDriver, ThePlayerSideOpensTheSelectionAndPressesPlayOnceTheMenusAreLoaded) {
  engine::Harness harness;
  RecordingPicker picker;
  fight::HeroPickerSlot(harness.GetEngine()).Fill(picker);
  {
    PlayDriver driver(harness.GetEngine(), *ParsePlayChoice("pvp"));
    driver.BeforeFrame();
    driver.OnPrintedLine("scene: loaded MENUS");
    driver.BeforeFrame();
    EXPECT_TRUE(picker.calls.empty()) << "not before the menus say they are loaded";
    driver.OnPrintedLine("menus: loaded section=HOME");
    driver.BeforeFrame();
    driver.BeforeFrame();
    EXPECT_EQ(picker.calls, (std::vector<std::string>{"open pvp", "play"})) << "once, as a player does";
    EXPECT_FALSE(driver.Failure().has_value());
    driver.OnPrintedLine("fight: end state=VICTORY");
    driver.OnPrintedLine("scene: loaded MENUS");
    EXPECT_FALSE(driver.Done()) << "the menus are not loaded yet";
    driver.OnPrintedLine("menus: loaded section=HOME");
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(fight::HeroPickerSlot(harness.GetEngine()).Get(), &picker) << "the menus' own selection stays";
  fight::HeroPickerSlot(harness.GetEngine()).Clear();
}

// A fight that fails is left for the menus without its end: the run fails
// there instead of waiting for an end that never comes.
TEST(PlayDriver, AFightLeftBeforeItsEndFailsOnceTheMenusAreBack) {
  engine::Harness harness;
  RecordingPicker picker;
  fight::HeroPickerSlot(harness.GetEngine()).Fill(picker);
  {
    PlayDriver driver(harness.GetEngine(), *ParsePlayChoice("training"));
    driver.OnPrintedLine("menus: loaded section=HOME");
    driver.BeforeFrame();
    driver.BeforeFrame();
    ASSERT_EQ(picker.calls, (std::vector<std::string>{"open", "play"}));
    driver.OnPrintedLine("menus: loaded section=HOME");
    EXPECT_FALSE(driver.Failure().has_value()) << "no fight has started yet";
    driver.OnPrintedLine("fight: start type=TRAINING raid=raid_0005 server=local");
    driver.OnPrintedLine("game error: [GameManager] The simulation of raid raid_0005 failed: out of range");
    driver.OnPrintedLine("scene: loaded MENUS");
    EXPECT_FALSE(driver.Failure().has_value()) << "the menus are not loaded yet";
    driver.OnPrintedLine("menus: loaded section=HOME");
    ASSERT_TRUE(driver.Failure().has_value());
    EXPECT_EQ(*driver.Failure(), "the fight was left before its end");
    EXPECT_FALSE(driver.Done());
  }
  fight::HeroPickerSlot(harness.GetEngine()).Clear();
}

}  // namespace
}  // namespace tools
