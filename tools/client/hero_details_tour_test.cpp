// The menus tutorial's hero details tour in the headless client as main()
// runs it: a returning guest on a device that has not seen the tour opens
// a hero's details; the popup launches the tour, which leads through the
// hero's skins, deck, skill book, perks and level-up, lifting each part it
// talks about above its dimming. The autoplay player answers the
// dialogues and the arrow; the script taps the click-to-continue hints and
// the level-up button (its step only says what to press) and leaves the
// level-up panel, which the guest cannot pay.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/client/client_run_fixture.h"

namespace tools::client_testing {
namespace {

constexpr const char* kScript = R"(tap GuestButton
until menus: loaded 30
key escape
wait 1
key escape
wait 1
tap Play
until menus: section CHARACTER_SELECTION 10
wait 1
tap Visor1/Edit
wait 1
tap Visor1/Deck/EditSkills
until tutorial.ui: lift on element=Skins 60
wait 4
tap ClickToContinue
until tutorial.ui: lift on element=PerksVisor 120
wait 1
tap ClickToContinue
until tutorial.ui: lift on element=LevelUpButton 120
wait 1
tap HeroPanel/LevelUpButton/Press
until tutorial.ui: lift off element=LevelUpButton 10
wait 1
key escape
until tutorial: stage CharacterDetailsScreenTutorial end 120
)";

TEST_F(ClientCommand, OpeningAHerosDetailsRunsTheToursStepsOverTheLiftedParts) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-hero-tour-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "script.txt") << kScript; }
  const ClientRun run = Client({"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(),
                                "--input", (folder / "script.txt").string(), "--no-match", "--journal",
                                "tutorial.ui,ui.banner", "--timeout", "300"});
  std::filesystem::remove_all(folder);
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  // In order: the tour starts as the popup opens, shows each of its texts
  // and lifts each part while it talks about it.
  const auto banner = [](const char* textId) { return "ui.banner: show " + English(textId); };
  const std::vector<std::string> wanted = {"menus: section CHARACTER_DETAILS",
                                           "] tutorial: stage CharacterDetailsScreenTutorial start",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_002"),
                                           "tutorial.ui: lift on element=Skins",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_003"),
                                           "tutorial.ui: lift off element=Skins",
                                           "tutorial.ui: lift on element=Deck",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_004"),
                                           "client: autoplay tap ",
                                           "tutorial.ui: lift off element=Deck",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_005"),
                                           "tutorial.ui: lift on element=Card",
                                           "tutorial.ui: lift off element=Card",
                                           "tutorial.ui: lift on element=PerksVisor",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_006"),
                                           banner("TUTORIALS/TID_COLLEC_TOUR_007"),
                                           banner("TUTORIALS/TID_COLLEC_TOUR_009"),
                                           "tutorial.ui: lift off element=PerksVisor",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_010"),
                                           "tutorial.ui: lift on element=LevelUpButton",
                                           "tutorial.ui: lift off element=LevelUpButton",
                                           banner("TUTORIALS/TID_COLLEC_TOUR_011"),
                                           "] tutorial: stage CharacterDetailsScreenTutorial end",
                                           "client: quit code=0"};
  std::size_t at = 0;
  for (const std::string& line : wanted) {
    at = run.out.find(line, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << run.out;
  }
  // The tour runs once: a device that has had it is not shown it again.
  std::size_t starts = 0;
  for (const std::string& line : run.Lines()) {
    starts += line.find("] tutorial: stage CharacterDetailsScreenTutorial start") != std::string::npos;
  }
  EXPECT_EQ(starts, 1u) << run.out;
}

}  // namespace
}  // namespace tools::client_testing
