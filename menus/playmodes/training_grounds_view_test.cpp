// The training grounds in the client's own menus: the home screen's
// training tile opens them over the home section, the player's tutorial
// step decides each mission node's state, the menus tutorial's step
// decides which node clicks count, and the open mission's play button
// starts its match; the close button, the back key and a section change
// hide them.
#include "menus/playmodes/training_grounds_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/session/persistent_auth_manager.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/modes/training_grounds_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"

namespace menus {
namespace {

using C = fight::TrainingGroundsControls;
using V = TrainingGroundsViewControls;

class TrainingGroundsViewTest : public menus_testing::MenusShellFixture {
 protected:
  // On the menus with `flags`, the training grounds opened from their tile.
  void Open(int flags) {
    nlohmann::json player = Completed();
    player["m_AccountFlags"] = flags;
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
    // Signed in, as after the log-in.
    engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap("PlayModes/Training"));
    harness_.Step();
    ASSERT_TRUE(driver_.Shown(V::kView));
  }
  static std::string Node(int i) { return std::string(V::kView) + "/" + C::kNode + std::to_string(i); }
  static std::string Error(int i) { return Node(i) + "/" + C::kError + "/" + C::kErrorText; }
  // The state each node reported when the screen was shown, in order.
  std::vector<std::string> States() {
    std::vector<std::string> states;
    for (const std::string& line : driver_.Lines("fight.results")) {
      const std::size_t at = line.find("state=");
      if (line.find("training node=") != std::string::npos && at != std::string::npos)
        states.push_back(line.substr(at + 6));
    }
    return states;
  }
  TutorialMenusManager& Tutorial() { return engine::testing::The(Shell().m_TutorialManager.Get()); }
};

constexpr int kPastTheTutorials =
    Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
// The third mission is the one to play.
constexpr int kAtTheThirdStep = Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTO_02);

TEST_F(TrainingGroundsViewTest, PastTheTutorialsEveryMissionIsDoneAndItsNodeSaysSo) {
  ASSERT_NO_FATAL_FAILURE(Open(kPastTheTutorials));
  driver_.Snapshot("training_grounds_done");
  EXPECT_EQ(States(), (std::vector<std::string>(5, "done")));
  EXPECT_FALSE(driver_.Shown(Node(0) + "/" + C::kArrow)) << "no mission to point at";
  EXPECT_FALSE(driver_.Interactable(std::string(V::kView) + "/" + C::kPlay));
  ASSERT_TRUE(driver_.Tap(Node(1)));
  EXPECT_EQ(driver_.Text(Error(1)), GameUtils::GetTranslation("TUTORIALS/TID_MISSION_ALREADY_COMPLETED"));
  EXPECT_FALSE(driver_.Interactable(std::string(V::kView) + "/" + C::kPlay)) << "nothing to select";
}

TEST_F(TrainingGroundsViewTest, TheOpenMissionIsSelectedThenPlayedOnTheLocalServer) {
  ASSERT_NO_FATAL_FAILURE(Open(kAtTheThirdStep));
  driver_.Snapshot("training_grounds_third");
  EXPECT_EQ(States(), (std::vector<std::string>{"done", "done", "open", "locked", "locked"}));
  EXPECT_TRUE(driver_.Shown(Node(2) + "/" + C::kArrow));
  ASSERT_TRUE(driver_.Tap(Node(3)));
  EXPECT_EQ(driver_.Text(Error(3)), GameUtils::GetTranslation("TUTORIALS/TID_COMPLETE_PREVIOUS_MISSIONS"));
  ASSERT_TRUE(driver_.Tap(Node(2)));
  EXPECT_TRUE(driver_.Shown(Node(2) + "/" + C::kSelected));
  ASSERT_TRUE(driver_.Interactable(std::string(V::kView) + "/" + C::kPlay));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(std::string(V::kView) + "/" + C::kPlay));
  EXPECT_FALSE(driver_.Interactable(std::string(V::kView) + "/" + C::kPlay)) << "one match per press";
  EXPECT_TRUE(Until([&] { return !driver_.Lines("scene").empty(); }));
}

TEST_F(TrainingGroundsViewTest, TheMenusTutorialsStepDecidesWhetherANodeClickCountsAndMovesItOn) {
  ASSERT_NO_FATAL_FAILURE(Open(kAtTheThirdStep));
  Tutorial().m_TutorialStage = 3;
  ASSERT_TRUE(driver_.Tap(Node(2)));
  EXPECT_FALSE(driver_.Shown(Node(2) + "/" + C::kSelected)) << "ignored at step 3";
  EXPECT_EQ(Tutorial().m_TutorialStage, 3);
  Tutorial().m_TutorialStage = 2;
  ASSERT_TRUE(driver_.Tap(Node(2)));
  EXPECT_TRUE(driver_.Shown(Node(2) + "/" + C::kSelected));
  EXPECT_EQ(Tutorial().m_TutorialStage, 3) << "the selection moves the tutorial on";
  Tutorial().m_TutorialStage = 0;
}

TEST_F(TrainingGroundsViewTest, TheCloseButtonTheBackKeyAndASectionChangeHideTheGrounds) {
  ASSERT_NO_FATAL_FAILURE(Open(kPastTheTutorials));
  ASSERT_TRUE(driver_.Tap(V::kClose));
  EXPECT_FALSE(driver_.Shown(V::kView));
  ASSERT_TRUE(driver_.Tap("PlayModes/Training"));
  ASSERT_TRUE(driver_.Shown(V::kView));
  ASSERT_TRUE(driver_.Key("escape"));
  EXPECT_FALSE(driver_.Shown(V::kView));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
  ASSERT_TRUE(driver_.Tap("PlayModes/Training"));
  ASSERT_TRUE(driver_.Shown(V::kView));
  Shell().SetStoreSection(ShopTab::FEATURED);
  ASSERT_EQ(Shell().m_CurrentSection, SECTIONS::STORE);
  Shell().SetHomeSection(false);
  harness_.Step();
  EXPECT_FALSE(driver_.Shown(V::kView));
}

}  // namespace
}  // namespace menus
