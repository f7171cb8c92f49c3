// The animations the layouts give the fight and the menus, in the headless
// client as main() runs it: the tutorial hand in the first tutorial and in
// a hero's first details, a hand card's release and discard in a training
// round played by hand, and the menus' 3D power card in an item's details.
// Each plays by its own clips and events: no wait for one gives up.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/tutorial_player.h"
#include "core/utils/animation_wait.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/controller/game_manager.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "fight/tutorials/tutorial_hand_layout.h"
#include "shell/orientation/orientation_manager.h"
#include "shell/root/persistent_managers.h"
#include "tools/client/client_run_fixture.h"

namespace tools::client_testing {
namespace {

// The returning guest's way into the menus, past the day's popups.
constexpr const char* kToTheMenus =
    "tap GuestButton\n"
    "until menus: loaded 30\n"
    "key escape\n"
    "wait 1\n"
    "key escape\n"
    "wait 1\n";

// An input script in a file of its own, gone with the value.
struct ScriptFile {
  ScriptFile(const std::string& name, const std::string& lines)
      : path(std::filesystem::temp_directory_path() / ("skarnhold-" + name + "-" + std::to_string(getpid()) + ".txt")) {
    std::ofstream(path) << lines;
  }
  ~ScriptFile() { std::filesystem::remove(path); }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  std::filesystem::path path;
};

// Whether a line of the run says a wait for an animation gave up.
bool GaveUp(const std::string& line) {
  return line.find(std::string("] ") + GameUtils::kAnimationWaitChannel + " warning: ") != std::string::npos;
}

void ExpectNoWaitGaveUp(const ClientRun& run) {
  for (const std::string& line : run.Lines()) EXPECT_FALSE(GaveUp(line)) << line;
}

// The states an animator on objects of that name entered, in order.
std::vector<std::string> StatesOf(const ClientRun& run, const std::string& object) {
  std::vector<std::string> states;
  const std::string entered = "animator: State entered object=" + object + " state=";
  for (const std::string& line : run.Lines()) {
    const std::size_t at = line.find(entered);
    if (at != std::string::npos) states.push_back(line.substr(at + entered.size()));
  }
  return states;
}

std::size_t Count(const ClientRun& run, const std::string& part) {
  std::size_t n = 0;
  for (const std::string& line : run.Lines()) n += line.find(part) != std::string::npos ? 1u : 0u;
  return n;
}

// Holds the tutorial player's drag of the card halfway, as a person new to
// the game takes a moment over it: the fight shows its hand while the
// player drags the card the tutorial asks for. The player, unheld, drops
// the card before the hand shows. The hold ends once the hand points, or
// after a while without it (the test then fails on what it reads).
class HoldTheFirstDrag : public engine::Component {
 public:
  static constexpr float kMostSeconds = 3.0f;

  void OnUpdate() override {
    if (done_) return;
    if (player_.Get() == nullptr) player_ = GetEngine().FindFirst<autoplay::TutorialPlayer>();
    autoplay::TutorialPlayer* player = player_.Get();
    const fight::GameManager* game = fight::GameManager::Instance();
    if (player == nullptr || game == nullptr || !game->m_DraggingSkill) return;
    const float now = GetEngine().GetTime().SinceStart();
    if (heldSince_ < 0.0f) heldSince_ = now;
    const fight::TutorialHandHandler* hand = GetEngine().FindFirst<fight::TutorialHandHandler>();
    const engine::Animator* animator = hand != nullptr ? hand->m_Animator.Get() : nullptr;
    done_ = (animator != nullptr && animator->IsInState(fight::TutorialHandStates::kPoint)) ||
            now - heldSince_ > kMostSeconds;
    player->SetEnabled(done_);
  }

 private:
  engine::Ref<autoplay::TutorialPlayer> player_;
  float heldSince_ = -1.0f;
  bool done_ = false;
};

TEST_F(ClientCommand, TheFirstTutorialsHandShowsWhereTheHeldCardGoes) {
  onRoot_ = [](shell::PersistentManagers& root) { root.GetObject().Add<HoldTheFirstDrag>(); };
  const ClientRun run =
      Client({"--autoplay", "--timeout", "120", "--input", (kSource / "assets/input/guest_first_start.txt").string(),
              "--journal", "tutorial.ui,animator"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  ExpectThePlaybackOfEachFight(run);
  const std::vector<std::string> lines = run.Lines();
  const auto shown = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("tutorial.ui: hand drag from=") != std::string::npos;
  });
  ASSERT_NE(shown, lines.end()) << run.out;
  EXPECT_NE(shown->find("skill=skill_0005"), std::string::npos) << *shown;
  // While the card is held the hand points at its target, the hero it is
  // dragged to; the drop on it ends the demonstration.
  const auto points = std::find_if(shown, lines.end(), [](const std::string& line) {
    return line.find("tutorial.ui: hand points at=") != std::string::npos;
  });
  EXPECT_NE(points, lines.end()) << run.out;
  const std::vector<std::string> poses = StatesOf(run, fight::TutorialHandControls::kHand);
  EXPECT_NE(std::find(poses.begin(), poses.end(), fight::TutorialHandStates::kPoint), poses.end())
      << ::testing::PrintToString(poses);
  ExpectNoWaitGaveUp(run);
}

// The menus tutorial's hand in a hero's first details: its demonstration
// loops, each of its waits answered by the hand's own clips.
TEST_F(ClientCommand, TheHeroDetailsToursHandDemonstratesByItsOwnAnimationEvents) {
  const ScriptFile script("tour-hand", std::string(kToTheMenus) +
                                           "tap Collection\n"
                                           "until menus: section COLLECTION 10\n"
                                           "tap HeroTile_Maelis/Press\n"
                                           "until tutorial.ui: hand drag 30\n"
                                           "wait 4\n");
  const ClientRun run =
      Client({"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
              script.path.string(), "--no-match", "--journal", "tutorial.ui,animator", "--timeout", "120"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  using S = fight::TutorialHandStates;
  const std::vector<std::string> poses = StatesOf(run, fight::TutorialHandControls::kHand);
  const std::vector<std::string> loop = {S::kGrab,   S::kDrag,    S::kRelease, S::kDespawn,
                                         S::kHidden, S::kRespawn, S::kDrag};
  EXPECT_NE(std::search(poses.begin(), poses.end(), loop.begin(), loop.end()), poses.end())
      << ::testing::PrintToString(poses);
  ExpectNoWaitGaveUp(run);
}

// The training yard's rats whose bite also makes a hero discard a card.
std::filesystem::path ContentWithADiscardingBite(const std::filesystem::path& folder) {
  std::filesystem::copy(kSource / "assets", folder / "assets", std::filesystem::copy_options::recursive);
  const std::filesystem::path skills = folder / "assets/content/skills/other_skills.json";
  nlohmann::ordered_json content = nlohmann::ordered_json::parse(std::ifstream(skills));
  for (nlohmann::ordered_json& asset : content["assets"]) {
    nlohmann::ordered_json& skill = asset["data"];
    if (skill["m_Id"] != "skill_0029") continue;
    skill["m_HasSpecial"] = true;
    skill["m_SpecialEffect"] = 7;  // discard
    skill["m_TargetSpecial"] = 2;  // the bitten hero
    skill["m_CardsAmount"] = 1;
  }
  std::ofstream(skills) << content.dump();
  return folder / "assets";
}

TEST_F(ClientCommand, AHandCardsReleaseAndDiscardAnimationsPlayInAFight) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-discard-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  assets_ = ContentWithADiscardingBite(folder);
  // The training round played by hand; the script ends once a card is
  // discarded, and the run waits out its time limit in the next round.
  {
    std::ofstream(folder / "script.txt") << "tap GuestButton\n"
                                            "until scene: loaded GAMEPLAY 60\n"
                                            "until fight.playback: input phase=MULLIGAN 60\n"
                                            "tap MulliganCard1\n"
                                            "tap MulliganCard1/ConfirmButton\n"
                                            "until fight: input open round=1 60\n"
                                            "drag Hand3/Card0 character:enemy_0001_ENEMY_STAGE00_00\n"
                                            "drag Hand1/Card0 character:Brannoc_HERO_00 20\n"
                                            "tap READY\n"
                                            "until fight.scene: discard 60\n"
                                            "wait 1\n";
  }
  const ClientRun run =
      Client({"--random-seed", "7", "--player", (kSource / "assets/input/returning_guest.json").string(), "--play",
              "training:raid_0005", "--journal", "ui.anim,fight.scene", "--timeout", "30", "--input",
              (folder / "script.txt").string()});
  std::filesystem::remove_all(folder);
  const std::string hands = "RaidUI/RaidCanvas/Interface/GameplayMain/Hands/";
  for (const char* played : {"Hand3/Card0", "Hand1/Card0"}) {
    EXPECT_EQ(Count(run, "ui.anim: play " + hands + played + "/ReleaseAnimation"), 1u) << played << "\n" << run.out;
  }
  const std::vector<std::string> lines = run.Lines();
  const auto discard = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("fight.scene: discard id=") != std::string::npos;
  });
  ASSERT_NE(discard, lines.end()) << run.out;
  ASSERT_NE(discard + 1, lines.end());
  EXPECT_NE(discard[1].find("ui.anim: play " + hands), std::string::npos) << discard[1];
  EXPECT_NE(discard[1].find("/DiscardAnimation"), std::string::npos) << discard[1];
  ExpectNoWaitGaveUp(run);
}

TEST_F(ClientCommand, TheMenus3DPowerCardPlaysItsLookInAnItemsDetails) {
  // A desktop shows the menus' 3D card (a phone the flat one).
  onRoot_ = [](shell::PersistentManagers& root) {
    if (shell::OrientationManager* orientation = root.m_OrientationManager.Get())
      orientation->m_DebugForcePlatform = shell::OrientationManager::ForcedPlatform::DESKTOP;
  };
  const ScriptFile script("item-card", std::string(kToTheMenus) +
                                           "tap Collection\n"
                                           "until menus: section COLLECTION 10\n"
                                           "tap Tabs/Items\n"
                                           "wait 1\n"
                                           "tap ItemsPanel/Grid/Content/ItemTile_power_0002\n"
                                           "until ui.popups: show ITEM_DETAILS 10\n"
                                           "wait 1\n");
  const ClientRun run = Client({"--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
                                script.path.string(), "--journal", "animator", "--timeout", "60"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  using S = fight::PowerCard3DStates;
  EXPECT_EQ(StatesOf(run, "PowerCard3D"), std::vector<std::string>{S::kIdle}) << run.out;
  ExpectNoWaitGaveUp(run);
}

}  // namespace
}  // namespace tools::client_testing
