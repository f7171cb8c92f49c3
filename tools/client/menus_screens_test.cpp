// The menus' screens in the headless client as main() runs it: one run of a
// returning guest (with copies enough to level a skill up) who taps through
// the raid entry, the training grounds, the collection, the team selection
// and the hero details; each test finds its screen in the run's printed
// lines or in the draw lists of its frames.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/client/client_run_fixture.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::kSource;

constexpr const char* kScript = R"(tap GuestButton
until menus: loaded 30
key escape
wait 1
key escape
wait 1
tap PlayModes/Raids
until fight.results: raid entry 10
wait 1
key escape
wait 1
key escape
until menus: section EVENTS 10
tap Home
until menus: section HOME 10
tap PlayModes/Training
until menus: training grounds 10
wait 1
tap TrainingNode1
wait 1
key escape
wait 1
tap Collection
until menus: section COLLECTION 10
wait 1
key f9
wait 1
tap Home
until menus: section HOME 10
tap Play
until menus: section CHARACTER_SELECTION 10
wait 1
tap Visor1/Edit
wait 1
tap Visor1/Deck/EditSkills
until menus: section CHARACTER_DETAILS 10
wait 3
)";

// The run and every frame's draw list, made once for the tests below.
struct SharedRun {
  ClientRun run;
  std::string drawn;
};

class MenusScreens : public ClientCommand {
 protected:
  static void SetUpTestSuite() {
    shared_ = new SharedRun;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skarnhold-menus-screens-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "frames");
    std::ifstream guest(kSource / "assets/input/returning_guest.json");
    nlohmann::json player = nlohmann::json::parse(guest);
    // Enough copies of Brannoc's first skill for its next level.
    player["m_SkillData"]["skill_0001"]["m_Copies"] = 50;
    std::ofstream(folder / "player.json") << player.dump();
    std::ofstream(folder / "script.txt") << kScript;
    MenusScreens runner;
    shared_->run = runner.Client({"--player", (folder / "player.json").string(), "--input",
                                  (folder / "script.txt").string(), "--no-match", "--journal", "fight.results",
                                  "--snapshots", (folder / "frames").string(), "--timeout", "240"});
    for (const auto& entry : std::filesystem::directory_iterator(folder / "frames")) {
      if (entry.path().extension() != ".txt") continue;
      std::ifstream frame(entry.path());
      std::stringstream text;
      text << frame.rdbuf();
      shared_->drawn += text.str();
    }
    std::filesystem::remove_all(folder);
  }
  static void TearDownTestSuite() {
    delete shared_;
    shared_ = nullptr;
  }
  void TestBody() override {}

  static const std::string& Out() { return shared_->run.out; }
  static bool Drawn(const std::string& text) { return shared_->drawn.find(text) != std::string::npos; }
  // The journal's lines holding `text` (not the script's echo), in order.
  static std::vector<std::string> LinesWith(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : shared_->run.Lines())
      if (line.find("] " + text) != std::string::npos) found.push_back(line);
    return found;
  }

  static SharedRun* shared_;
};

SharedRun* MenusScreens::shared_ = nullptr;

TEST_F(MenusScreens, TheRunReachesTheEndOfItsScript) {
  EXPECT_EQ(shared_->run.code, 0) << Out() << shared_->run.err;
  EXPECT_NE(Out().find("client: quit code=0"), std::string::npos) << Out();
}

TEST_F(MenusScreens, TheRaidTileOpensTheRaidEntryScreenWhichBackLeavesForTheEvents) {
  const std::vector<std::string> entries = LinesWith("fight.results: raid entry ");
  ASSERT_EQ(entries.size(), 1u) << Out();
  EXPECT_NE(entries[0].find("stage=1 area=0/7"), std::string::npos) << entries[0];
  EXPECT_TRUE(Drawn("/RaidEntryFight/Caption Label")) << "the fight button is drawn";
  // The first visit's overlay takes the first back.
  EXPECT_EQ(LinesWith("menus: back RAID_ENTRY refused").size(), 1u);
  EXPECT_EQ(LinesWith("menus: section EVENTS from=RAID_ENTRY").size(), 1u);
}

TEST_F(MenusScreens, TheTrainingTileOpensTheGroundsWithEveryMissionDoneForThisPlayer) {
  ASSERT_EQ(LinesWith("menus: training grounds").size(), 1u) << Out();
  const std::vector<std::string> nodes = LinesWith("fight.results: training node=");
  ASSERT_EQ(nodes.size(), 5u) << Out();
  for (const std::string& node : nodes) EXPECT_NE(node.find("state=done"), std::string::npos) << node;
  EXPECT_TRUE(Drawn("\"You already completed this mission.\"")) << "the pressed node says so";
  EXPECT_EQ(LinesWith("menus: back HOME closed TrainingGrounds").size(), 1u);
}

TEST_F(MenusScreens, TheHeadersCollectionButtonCountsTheSkillsThatCanLevelUp) {
  EXPECT_TRUE(Drawn("/Buttons/Collection/ToDo/Body/Text Label")) << "the badge shows";
  EXPECT_TRUE(Drawn("/Buttons/Collection/ToDo/Body/Text Label [")) << Out();
}

TEST_F(MenusScreens, AnEditedTeamMembersSkillsOfferTheButtonThatOpensItsHeroDetails) {
  EXPECT_TRUE(Drawn("/Visor1/Deck/EditSkills/Caption Label")) << Out();
  EXPECT_EQ(LinesWith("menus: section CHARACTER_DETAILS").size(), 1u) << Out();
}

TEST_F(MenusScreens, TheHeroDetailsShowTheSkinCardsWithTheWornOneCurrent) {
  EXPECT_TRUE(Drawn("/SkinCarousel/Content/Card0/")) << "a card per skin tile";
  EXPECT_TRUE(Drawn("/Current Label")) << "the worn copy's card reads current";
}

// The hero details' card of the hero's ultimate names a keyword in its
// text: its keyword row shows, with a button for that keyword.
TEST_F(MenusScreens, TheHeroDetailsUltimateCardShowsAButtonForItsKeyword) {
  EXPECT_TRUE(Drawn("/HeroPanel/Ultimate/Keywords/KeywordsFrame Image [")) << "the row shows";
  EXPECT_TRUE(Drawn("/HeroPanel/Ultimate/Keywords/Keyword0/Icon Image [")) << "its first button shows";
}

TEST_F(MenusScreens, TheHeroCheatsPanelShowsOnlyInADeveloperBuild) {
#ifdef SKARNHOLD_DEVELOPER_BUILD
  EXPECT_TRUE(Drawn("/HeroCheats/Fragments/Caption Label"));
#else
  EXPECT_FALSE(Drawn("/HeroCheats/"));
#endif
}

}  // namespace
}  // namespace tools
