// The penalty popup on the menus' clock, and the gameplay server-error
// popup as the persistent root shows it through the popups slot.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "account/testing/client_registration.h"
#include "core/slots/manager_slots.h"
#include "core/slots/popups.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/testing/the.h"
#include "fight/matchmaking/search_popups.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
#include "fight/results/popup_penalized_handler.h"
#include "fight/results/result_popups.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/search_fixture.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/screen_driver.h"

namespace fight {

namespace {

class PenaltyPopup : public fight_testing::SearchFixture {
 protected:
  bool Open() { return Popups().IsPopupShown(ui::PopupKind::PENALIZED); }
};

// The popup takes an absolute end time in milliseconds on the server clock. The test steps frames
// towards that end and compares the label with the time that should be left at several moments.
TEST_F(PenaltyPopup, CountsDownToThePenaltysEndAndClosesItself) {
  const std::int64_t now = ServerNowMs(harness_.GetEngine());
  // Marked before the popup opens, so the single line expected below is the one this opening
  // writes.
  driver_.Mark();
  fight::ShowPopupPenalized(ui::PopupsManager::Find(harness_.GetEngine()), now + 90'000);
  harness_.Step();
  ASSERT_TRUE(Open());
  const std::vector<std::string> lines = driver_.Lines("fight.results");
  ASSERT_EQ(lines.size(), 1u);
  // The journal line carries the full 90'000 ms as 01:30. The label is read one frame later, with
  // slightly less than 90 s left, and shows 1m 29s because fractions of a second are cut off.
  EXPECT_NE(lines[0].find("fight.results: penalty left=01:30"), std::string::npos) << lines[0];
  EXPECT_EQ(driver_.Text(PenalizedControls::kTitle), "You have been penalised for leaving matches.");
  // A frame has passed since the set-up.
  EXPECT_EQ(driver_.Text(PenalizedControls::kTimeLeft), "1m 29s");
  EXPECT_FALSE(driver_.Shown(PenalizedControls::kCancel));
  driver_.Snapshot("penalized");
  // Each moment sits half a second from a change of the label: 90 - 30.5 leaves 59.5 s and shows
  // 59s, 90 - 59.5 leaves 30.5 s and shows 30s, 90 - 88.5 leaves 1.5 s and shows 1s. A frame of
  // drift therefore cannot flip the expected text.
  const struct {
    float until;
    const char* shown;
  } steps[] = {{30.5f, "59s"}, {59.5f, "30s"}, {88.5f, "1s"}};
  float at = 0.0f;
  for (const auto& step : steps) {
    // `until` counts from the start of the loop, so only the difference from the previous moment
    // is stepped: 30.5 s, then 29 s, then 29 s. Adding 0.5 before the cast rounds to the nearest
    // whole frame instead of cutting off.
    harness_.Step(static_cast<int>((step.until - at) / harness_.FrameTime() + 0.5f));
    at = step.until;
    EXPECT_EQ(driver_.Text(PenalizedControls::kTimeLeft), step.shown) << step.until;
    EXPECT_TRUE(Open()) << step.until;
  }
  // Two more seconds bring the total to about 90.5 s, just past the end.
  harness_.Step(static_cast<int>(2.0f / harness_.FrameTime()));
  EXPECT_FALSE(Open()) << "closed once the server clock passed the end";
}

TEST_F(PenaltyPopup, AnEndInThePastClosesAtOnceAndTheCloseButtonCloses) {
  const std::int64_t now = ServerNowMs(harness_.GetEngine());
  driver_.Mark();
  fight::ShowPopupPenalized(ui::PopupsManager::Find(harness_.GetEngine()), now - 1);
  harness_.Step(2);
  EXPECT_FALSE(Open());
  // Even with no time left the popup is expected to write its one journal line.
  EXPECT_EQ(driver_.Lines("fight.results").size(), 1u);
  // An end 600 s ahead cannot run out within the frames stepped here, so the close seen below
  // comes from the button.
  fight::ShowPopupPenalized(ui::PopupsManager::Find(harness_.GetEngine()), now + 600'000);
  harness_.Step();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(driver_.Tap(PenalizedControls::kConfirm));
  harness_.Step();
  EXPECT_FALSE(Open());
}

void RegisterWithResultPopups(shell::PersistentManagers& root) {
  account_testing::RegisterThroughAccounts(root);
  fight::RegisterResultPopups(root.GetObject());
}

class ServerErrorPopup : public shell_testing::StartupTest {
 protected:
  void SetUp() override {
    WriteServerConfig();
    shell::PersistentManagers& root = Start(RegisterWithResultPopups);
    // Start-up counts as finished only when the current step is greater than kLastStep, not when
    // it equals it.
    const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    // Printed before the assertion, because a failing ASSERT_TRUE leaves SetUp at once and the
    // journal would be lost.
    if (!reached) harness_.GetJournal().Print(std::cerr);
    ASSERT_TRUE(reached);
  }
  ui::PopupsManager& Popups() { return engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine())); }
  bool Open() { return Popups().IsPopupShown(ui::PopupKind::GAMEPLAY_SERVER_ERROR); }
  // An empty `retry` stands for no retry action. The frame is stepped here so that callers can
  // check the popup straight after the call.
  void ShowError(std::function<void()> retry) {
    engine::testing::The(SlotsOf(harness_.GetEngine()).popups.Get())
        .ShowPopupGameplayServerError("The connection was lost.", std::move(retry));
    harness_.Step();
  }

  // harness_ belongs to the base fixture, so it is constructed before this driver and destroyed
  // after it.
  ui_testing::ScreenDriver driver_{harness_};
};

TEST_F(ServerErrorPopup, NothingButItsButtonsOrAForcedCloseClosesIt) {
  using C = GameplayServerErrorControls;
  driver_.Mark();
  ShowError({});
  ASSERT_TRUE(Open());
  EXPECT_EQ(driver_.Text(C::kText), "The connection was lost.");
  EXPECT_FALSE(driver_.Shown(C::kRetry)) << "no retry action";
  const std::vector<std::string> shown = driver_.Lines("ui.popups");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("show GAMEPLAY_SERVER_ERROR"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("text=The connection was lost."), std::string::npos) << shown[0];
  // The line names the buttons a player (or autoplay) can press.
  EXPECT_NE(shown[0].find(" buttons=" + GameUtils::GetTranslationOrTerm("POPUPS/TID_LEAVE")), std::string::npos)
      << shown[0];
  // Finding nothing is the pass here: without a retry action the button's text must be missing
  // from the line.
  EXPECT_EQ(shown[0].find(GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_RETRY")), std::string::npos) << shown[0];
  driver_.Snapshot("server_error");
  // Both refused ways are tried before one frame is stepped, so a close that only took effect on
  // the next frame would be caught as well.
  driver_.Key("Escape");
  EXPECT_FALSE(Popups().CloseLastShownPopup());
  harness_.Step();
  EXPECT_TRUE(Open()) << "back navigation and the popups manager are refused";
  ASSERT_TRUE(driver_.Tap(C::kLeave));
  harness_.Step();
  EXPECT_FALSE(Open());

  // Opened again because Leave closed the first one. The forced close has to succeed where
  // CloseLastShownPopup was refused.
  ShowError({});
  Popups().ForceCloseGameplayServerError();
  harness_.Step();
  EXPECT_FALSE(Open()) << "a forced close";
}

TEST_F(ServerErrorPopup, RetryRunsTheActionBeforeTheClose) {
  using C = GameplayServerErrorControls;
  // Each run of the action records whether the popup is open at that moment. A single true at the
  // end proves that the action ran exactly once and before the close; a false would mean the close
  // came first, and an empty list that it never ran.
  std::vector<bool> openWhenRetried;
  driver_.Mark();
  ShowError([&] { openWhenRetried.push_back(Open()); });
  ASSERT_TRUE(driver_.Shown(C::kRetry));
  const std::vector<std::string> shown = driver_.Lines("ui.popups");
  ASSERT_EQ(shown.size(), 1u);
  // With an action given, both buttons are listed, Retry before Leave, joined by a comma.
  EXPECT_NE(shown[0].find(" buttons=" + GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_RETRY") + "," +
                          GameUtils::GetTranslationOrTerm("POPUPS/TID_LEAVE")),
            std::string::npos)
      << shown[0];
  ASSERT_TRUE(driver_.Tap(C::kRetry));
  harness_.Step();
  EXPECT_EQ(openWhenRetried, (std::vector<bool>{true}));
  EXPECT_FALSE(Open());
}

TEST_F(ServerErrorPopup, LeaveDuringAFightTakesThePlayerBackToTheMenus) {
  using C = GameplayServerErrorControls;
  // Built before the popup opens, so that Leave finds a running match. The scene stays in a local
  // because its game is inspected after the popup has closed.
  const fight_testing::GameplayScene scene =
      fight_testing::BuildGameplayScene(harness_.GetEngine(), Raid::SimulationType::PVP);
  ShowError({});
  ASSERT_TRUE(Open());
  ASSERT_TRUE(driver_.Tap(C::kLeave));
  harness_.Step();
  EXPECT_FALSE(Open());
  EXPECT_TRUE(scene.game->m_LeavingMatch) << "the fight goes back to the menus";
}

}  // namespace

}  // namespace fight
