// The returning guest's walk through the menus (assets/input/menus_tour.txt)
// in the whole client, as main() starts it: what each screen it passes
// prints, and what its frames draw. The walk is slow: it runs once, and one
// test reads every screen's part from it, a section each.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/client/client_run_fixture.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::kSource;

// The walk's printed lines and each drawn frame's draw list, by frame.
struct Walk {
  ClientRun run;
  std::map<long, std::vector<std::string>> frames;
};

class MenusTour : public ClientCommand {
 protected:
  static const Walk& TheWalk() { return *walk_; }

  void SetUp() override {
    if (walk_ != nullptr) return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skarnhold-tour-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    auto walk = std::make_unique<Walk>();
    walk->run = Client({"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
                        (kSource / "assets/input/menus_tour.txt").string(), "--journal", "ui.tooltips,tutorial.ui",
                        "--snapshots", folder.string(), "--timeout", "240"});
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".txt") continue;
      std::ifstream file(entry.path());
      std::vector<std::string>& lines = walk->frames[std::stol(entry.path().stem().string())];
      for (std::string line; std::getline(file, line);) lines.push_back(line);
    }
    std::filesystem::remove_all(folder);
    walk_ = std::move(walk);
  }

  // The first printed line that holds every part, in order of the parts
  // within it; empty when none does.
  static std::string Printed(const std::vector<std::string>& parts) {
    for (const std::string& line : TheWalk().run.Lines()) {
      if (std::all_of(parts.begin(), parts.end(),
                      [&](const std::string& part) { return line.find(part) != std::string::npos; })) {
        return line;
      }
    }
    return "";
  }
  // The draw-list lines of any frame that hold every part.
  static std::vector<std::string> Drawn(const std::vector<std::string>& parts) {
    std::vector<std::string> found;
    for (const auto& [frame, lines] : TheWalk().frames) {
      for (const std::string& line : lines) {
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const std::string& part) { return line.find(part) != std::string::npos; }) &&
            std::find(found.begin(), found.end(), line) == found.end()) {
          found.push_back(line);
        }
      }
    }
    return found;
  }

 private:
  static inline std::unique_ptr<Walk> walk_;
};

TEST_F(MenusTour, EveryScreenOnTheWayShowsWhatThePlayerMeetsThere) {
  {
    SCOPED_TRACE("the walk ends well and prints no error");
    EXPECT_EQ(TheWalk().run.code, 0) << TheWalk().run.out << TheWalk().run.err;
    EXPECT_NE(Printed({"client: quit code=0"}), "");
    bool guildList = false;
    for (const std::string& line : TheWalk().run.Lines()) {
      // The guild search's list is a route the embedded backend lacks: its
      // failure and that failure's stack line.
      const bool stack = guildList && line.find("Stack trace") != std::string::npos;
      guildList = line.find("guild/list") != std::string::npos;
      if (guildList || stack) continue;
      EXPECT_EQ(line.find(" error"), std::string::npos) << line;
    }
  }
  {
    SCOPED_TRACE("the skull bar's tooltip counts down to the next day");
    const std::string shown = Printed({"ui.tooltips: show ", "/SkullBar"});
    EXPECT_NE(shown, "") << TheWalk().run.out;
    EXPECT_NE(shown.find("The bar empties in <color=#00A1EF>"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("[timeReset]"), std::string::npos) << shown;
    EXPECT_NE(Printed({"ui.tooltips: hide ", "/SkullBar"}), "");
  }
  {
    SCOPED_TRACE("the home's ranking buttons open the arena and the raid rankings");
    EXPECT_NE(Printed({"ui.popups: show RANKING"}), "");
    EXPECT_NE(Printed({"ui.popups: show RANKING_PVE"}), "");
    // The raid batch's zone header, a separator row.
    EXPECT_FALSE(Drawn({"RANKING_PVE(Clone)/Pve/ZonesView/Zones/Stay/Header/Text Label", "\"Stay zone\""}).empty());
  }
  {
    SCOPED_TRACE("the events after the guild name themselves");
    EXPECT_NE(Printed({"menus: section EVENTS from=GUILD title=EVENTS"}), "") << TheWalk().run.out;
    EXPECT_EQ(Printed({"menus: section EVENTS from=GUILD title=GUILD"}), "");
  }
  {
    SCOPED_TRACE("the featured tab holds the sample offers under its title on one line");
    const std::vector<std::string> titles = Drawn({"/Tab FEATURED/TabTitle Label", "\"Featured\""});
    EXPECT_FALSE(titles.empty());
    // "[x,y WxH]": a title as wide as one letter was the fault.
    for (const std::string& title : titles) {
      const std::size_t at = title.find(' ', title.find('['));
      EXPECT_GE(std::stoi(title.substr(at + 1)), 300) << title;
    }
    EXPECT_TRUE(Drawn({"/Tab FEATURED/TabNoOffers Label"}).empty());
  }
  {
    SCOPED_TRACE("the hero's mastery slot holds its ultimate");
    EXPECT_FALSE(Drawn({"/PerksVisor/MasterySlot/Unlocked/Picture Image", "sprite=sprite_skill_"}).empty());
  }
  {
    SCOPED_TRACE("the skill book's rune slot opens its preview");
    EXPECT_FALSE(Drawn({"/Skillbook/RuneStrip/RuneSlot0/Chance Label", "\"100%\""}).empty());
    const std::string tapped = Printed({"client: input ", " tap RuneSlot0/Open"});
    EXPECT_NE(tapped, "");
    const std::vector<std::string> lines = TheWalk().run.Lines();
    const auto at = std::find(lines.begin(), lines.end(), tapped);
    EXPECT_TRUE(std::any_of(at, lines.end(), [](const std::string& line) {
      return line.find("ui.popups: show SKILL_DETAILS title=Tidal Mend") != std::string::npos;
    })) << TheWalk().run.out;
  }
  {
    SCOPED_TRACE("the settings menu lights its choice and the credits scroll beside their bar");
    // Options chosen, then back on the menu: its entry lit; signed out, the
    // friendly match and the community code dimmed (alpha 80).
    EXPECT_FALSE(Drawn({"SettingsBase/OptionsButton/Caption Label", "#073166FF"}).empty());
    EXPECT_FALSE(Drawn({"SettingsBase/OptionsButton/Highlight Image", "#FFFFFFFF"}).empty());
    EXPECT_FALSE(Drawn({"SettingsBase/SocialSection/VersusFriendsButton/Caption Label", "50 \""}).empty());
    EXPECT_FALSE(Drawn({"SettingsBase/SocialSection/CommunityButton/Caption Label", "50 \""}).empty());
    EXPECT_FALSE(Drawn({"/CreditsPanel/CreditsScrollBar/Background Image"}).empty());
    EXPECT_FALSE(Drawn({"/CreditsPanel/CreditsScrollBar/Scroll/Handle Image"}).empty());
  }
}

}  // namespace
}  // namespace tools
