/*
 * Runs the play driver on hand-written log lines instead of a real fight, and checks how a play
 * mode's text is parsed. A recording picker fills the engine's slot before each driver is built,
 * so the driver uses it and its calls can be compared. A driver has to see the menus' loaded line
 * and then get a frame before it launches; only lines printed after that can end its run. Each
 * driver lives in an inner block, because its destructor still reads the slot that the test clears
 * afterwards.
 */
#include "tools/client/play_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "fight/matchmaking/match_launch.h"

namespace tools {
namespace {

TEST(PlayChoice, ModesAndATrainingRaidAreReadOthersRefused) {
  using fight::PlayMode;
  // An empty mode means that the text must be refused. "training:" fails because nothing follows
  // the colon, "pvp:raid_0004" because only training may name a raid, and "PVP" because the names
  // are matched in lower case.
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
    // Stops the test on a mismatch, so the reads of both optionals below never touch an empty one.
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
    // Only PVP is told apart from the other modes, and the raid is not recorded, so a training
    // launch reads "open", "play".
    calls.push_back(mode == fight::PlayMode::PVP ? "open pvp" : "open");
  }
  void PressPlay() override { calls.push_back("play"); }
  void CreateFriendlyMatch() override { calls.push_back("create friendly"); }
  void EnablePlayButton(bool /*enabled*/) override {}
  void CloseCharacterSelection() override {}

  // In call order, which lets a test check that the selection is opened before play is pressed.
  std::vector<std::string> calls;
};

TEST(PlayDriver, ThePlayerSideOpensTheSelectionAndPressesPlayOnceTheMenusAreLoaded) {
  engine::Harness harness;
  RecordingPicker picker;
  fight::HeroPickerSlot(harness.GetEngine()).Fill(picker);
  {
    PlayDriver driver(harness.GetEngine(), *ParsePlayChoice("pvp"), false);
    driver.BeforeFrame();
    // The scene line alone does not count: the driver looks for "menus: loaded ", so the next
    // frame still launches nothing.
    driver.OnPrintedLine("scene: loaded MENUS");
    driver.BeforeFrame();
    EXPECT_TRUE(picker.calls.empty()) << "not before the menus say they are loaded";
    driver.OnPrintedLine("menus: loaded section=HOME");
    driver.BeforeFrame();
    // The second frame finds the launch already made and returns, so the picker sees one "open
    // pvp" and one "play".
    driver.BeforeFrame();
    EXPECT_EQ(picker.calls, (std::vector<std::string>{"open pvp", "play"})) << "once, as a player does";
    EXPECT_FALSE(driver.Failure().has_value());
    // No start line came before, so the fight counts as not online and the driver asks for no
    // rewards before it is done.
    driver.OnPrintedLine("fight: end state=VICTORY");
    driver.OnPrintedLine("scene: loaded MENUS");
    EXPECT_FALSE(driver.Done()) << "the menus are not loaded yet";
    driver.OnPrintedLine("menus: loaded section=HOME");
    EXPECT_TRUE(driver.Done());
  }
  // The driver's destructor empties the slot only when it holds the driver's own picker, and none
  // was made here because the slot was already filled.
  EXPECT_EQ(fight::HeroPickerSlot(harness.GetEngine()).Get(), &picker) << "the menus' own selection stays";
  // The picker is destroyed before the harness, so the slot must let go of it first.
  fight::HeroPickerSlot(harness.GetEngine()).Clear();
}

// A fight that fails is left for the menus without its end: the run fails
// there instead of waiting for an end that never comes.
TEST(PlayDriver, AFightLeftBeforeItsEndFailsOnceTheMenusAreBack) {
  engine::Harness harness;
  RecordingPicker picker;
  fight::HeroPickerSlot(harness.GetEngine()).Fill(picker);
  {
    PlayDriver driver(harness.GetEngine(), *ParsePlayChoice("training"), false);
    driver.OnPrintedLine("menus: loaded section=HOME");
    driver.BeforeFrame();
    driver.BeforeFrame();
    ASSERT_EQ(picker.calls, (std::vector<std::string>{"open", "play"}));
    // Menus that load again between the launch and the fight's start are no failure; the same line
    // fails the run once a fight has started.
    driver.OnPrintedLine("menus: loaded section=HOME");
    EXPECT_FALSE(driver.Failure().has_value()) << "no fight has started yet";
    driver.OnPrintedLine("fight: start type=TRAINING raid=raid_0005 server=local");
    // The driver reacts to no part of this line. The failure comes from the menus' return, and its
    // text has no server error added because no such popup was shown.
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

// Between the launch and the fight's start, what the player is shown says
// whether a match is still coming.
TEST(PlayDriver, ARefusedLaunchOrAMatchThatCannotBeHadFailsTheRunAtOnce) {
  // Each row is what gets printed after the launch and the failure it must lead to. A refusal's
  // text runs from behind "ui.popups: show " up to the last " buttons=", so the tournament row
  // yields "CONFIRMATION title=ERROR text=The tournament has not started yet." For a server error
  // only the part after "text=" is kept, here "Lost.", and it is added to the failure that
  // follows. The popup by itself fails nothing, which is why the retried match has none.
  const struct {
    const char* name;
    // Must be a text that parses, since the result is dereferenced unchecked below.
    const char* mode;
    bool friendCanJoin;
    std::vector<std::string> lines;
    const char* failure;  // null: none
  } cases[] = {
      {"no running tournament",
       "tournament",
       false,
       {"[9] ui.popups: show CONFIRMATION title=ERROR text=The tournament has not started yet. buttons=Accept"},
       "--play tournament: the match was refused: CONFIRMATION title=ERROR text=The tournament has not started yet."},
      {"a penalised queue",
       "pvp",
       false,
       {"[9] ui.popups: show PENALIZED"},
       "--play pvp: the match was refused: PENALIZED"},
      {"the match-found text has no buttons",
       "pvp",
       false,
       {"[9] ui.popups: show CONFIRMATION title=MATCH FOUND text=Connecting buttons="},
       nullptr},
      {"a friendly match on the embedded backend",
       "friendly",
       false,
       {"[9] fight: searching type=FRIENDLY_PVP code=FRIEND1"},
       "--play friendly: the friendly match FRIEND1 waits for a friend to join with its code, and the local backend "
       "has no other player"},
      {"a friendly match a friend can join",
       "friendly",
       true,
       {"[9] fight: searching type=FRIENDLY_PVP code=F1"},
       nullptr},
      {"a warning once the fight runs",
       "pvp",
       false,
       {"[9] fight: start type=PVP raid=raid_0004 server=online",
        "[9] ui.popups: show CONFIRMATION title=SURRENDER text=Sure? buttons=Yes,No"},
       nullptr},
      {"a search that ends without a match",
       "pvp",
       false,
       {"[9] fight.results: search seconds=65 stopped=true"},
       "--play pvp: the search ended without a match"},
      {"a search the matchmaker's failure ended",
       "pvp",
       false,
       {"[9] fight.results: search seconds=5 stopped=true failure=INTERNAL_ERROR"},
       "--play pvp: the search ended without a match, at the matchmaker's failure: INTERNAL_ERROR"},
      {"a match the server cannot send, left",
       "pvp",
       false,
       {"[9] ui.popups: show GAMEPLAY_SERVER_ERROR title= text=Lost. buttons=Retry,Leave",
        "[9] client: autoplay tap Popups/GAMEPLAY_SERVER_ERROR(Clone)/ServerErrorLeave"},
       "--play pvp: the match was left before it started, at the server's error: Lost."},
      {"a match the server cannot send, retried",
       "pvp",
       false,
       {"[9] ui.popups: show GAMEPLAY_SERVER_ERROR title= text=Lost. buttons=Retry,Leave",
        "[9] client: autoplay tap Popups/GAMEPLAY_SERVER_ERROR(Clone)/ServerErrorRetry"},
       nullptr},
      {"an online fight back in the menus without its rewards",
       "pvp",
       false,
       {"[9] fight: start type=PVP raid=raid_0004 server=online", "[9] fight: end state=VICTORY",
        "[9] ui.popups: show GAMEPLAY_SERVER_ERROR title= text=Lost. buttons=Retry,Leave",
        "[9] menus: loaded section=HOME"},
       "the fight ended without its rewards, at the server's error: Lost."},
      {"an online fight back in the menus with its rewards",
       "pvp",
       false,
       {"[9] fight: start type=PVP raid=raid_0004 server=online", "[9] fight: end state=VICTORY",
        "[9] fight: rewards result=0 checksum=1 scores=1,2", "[9] menus: loaded section=HOME"},
       nullptr},
      {"a local fight has no rewards to wait for",
       "training",
       false,
       {"[9] fight: start type=TRAINING raid=raid_0005 server=local", "[9] fight: end state=VICTORY",
        "[9] menus: loaded section=HOME"},
       nullptr},
  };
  for (const auto& c : cases) {
    engine::Harness harness;
    RecordingPicker picker;
    fight::HeroPickerSlot(harness.GetEngine()).Fill(picker);
    {
      PlayDriver driver(harness.GetEngine(), *ParsePlayChoice(c.mode), c.friendCanJoin);
      // A confirmation with buttons would be a refusal after the launch. Coming before it, the
      // line must leave the driver without a failure, or no row could launch.
      driver.OnPrintedLine("[8] ui.popups: show CONFIRMATION title=NEWS text=Before the launch buttons=Close");
      driver.OnPrintedLine("[8] menus: loaded section=HOME");
      driver.BeforeFrame();
      // A friendly match is created instead of played, so its last recorded call differs.
      EXPECT_EQ(picker.calls.back(), std::string(c.mode) == "friendly" ? "create friendly" : "play") << c.name;
      for (const std::string& line : c.lines) driver.OnPrintedLine(line);
      if (c.failure == nullptr) {
        EXPECT_FALSE(driver.Failure().has_value()) << c.name << ": " << driver.Failure().value_or("");
      } else {
        // A run without a failure shows up as "none", which matches no expected text.
        EXPECT_EQ(driver.Failure().value_or("none"), c.failure) << c.name;
      }
    }
    fight::HeroPickerSlot(harness.GetEngine()).Clear();
  }
}

}  // namespace
}  // namespace tools
