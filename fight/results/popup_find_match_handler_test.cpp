// The match search popup on the menus of a signed-in player: its count and
// periodic callback on the fake clock, the matchmaker's stop, the cancel
// and closes, a friendly match's code.
#include "fight/results/popup_find_match_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/matchmaking/search_popups.h"
#include "fight/results/result_popups.h"
#include "fight/testing/search_fixture.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using FindMatch = FindMatchControls;
using Type = PopupFindMatchHandler::MatchSearchType;

// Tests open the popup through Show, which also keeps it in popup_ so the periodic callback can
// read that popup's count. calledAt_ and cancels_ gather over a whole test, so a test that opens
// several popups in a loop clears what it compares case by case.
class FindMatchPopup : public fight_testing::SearchFixture {
 protected:
  // The popup with a callback counting the seconds it ran at and a cancel
  // routine that ends at once.
  PopupFindMatchHandler& Show(Type type, int period, std::optional<std::string> code = std::nullopt) {
    // The callback reads popup_ when it runs, and popup_ is set only once this call has returned,
    // so the popup must not run its callback while it is being shown.
    auto* popup = dynamic_cast<PopupFindMatchHandler*>(fight::ShowPopupFindMatch(
        ui::PopupsManager::Find(harness_.GetEngine()), type, [this] { return Cancel(); }, period,
        [this] { calledAt_.push_back(popup_->m_SecondsElapsed); }, std::move(code)));
    popup_ = popup;
    EXPECT_NE(popup, nullptr);
    harness_.Step();
    return *popup;
  }
  // Counts the start of a cancel and ends a frame later without closing anything, so a popup that
  // closes in a test was closed by something else.
  engine::Task Cancel() {
    ++cancels_;
    co_await engine::NextFrame();
  }
  bool Open() { return Popups().IsPopupShown(ui::PopupKind::SEARCHING_MATCH); }
  void Seconds(float seconds) {
    // Adding a half rounds to the nearest whole frame: with frames of 0.1 seconds, 0.5 seconds is
    // 5 frames, and a quotient of 4.9999 still gives 5 where plain truncation would give 4.
    const int frames = static_cast<int>(seconds / harness_.FrameTime() + 0.5f);
    harness_.Step(frames);
  }

  PopupFindMatchHandler* popup_ = nullptr;
  std::vector<int> calledAt_;
  int cancels_ = 0;
};

TEST_F(FindMatchPopup, TheCallbackRunsEveryPeriodAndNeverWithPeriodZero) {
  // Within 16 seconds a period of 5 is reached at 5, 10 and 15, and a period of 7 at 7 and 14, its
  // next call being due at 21. Period 0 means that no call is made, while the seconds still count.
  const struct {
    int period;
    std::vector<int> calls;
  } cases[] = {{5, {5, 10, 15}}, {0, {}}, {7, {7, 14}}};
  for (const auto& c : cases) {
    calledAt_.clear();
    PopupFindMatchHandler& popup = Show(Type::PVP, c.period);
    Seconds(16.0f);
    EXPECT_EQ(calledAt_, c.calls) << "period " << c.period;
    EXPECT_EQ(popup.m_SecondsElapsed, 16) << "period " << c.period;
    EXPECT_EQ(driver_.Text(FindMatch::kTime), "Searching for an opponent...:\n16 seconds") << "period " << c.period;
    popup.HardClosePopup();
    harness_.Step();
  }
}

TEST_F(FindMatchPopup, ALongFrameCountsEverySecondItHeldAndKeepsTheRest) {
  PopupFindMatchHandler& popup = Show(Type::PVP, 1);
  // One frame of 2.5 seconds holds two whole seconds, so with period 1 the callback has to run
  // twice inside it and see 1, then 2. A count that jumped to 2 before calling would not record
  // the 1.
  harness_.SetFrameTime(2.5f);
  harness_.Step();
  EXPECT_EQ(popup.m_SecondsElapsed, 2);
  EXPECT_EQ(calledAt_, (std::vector<int>{1, 2}));
  harness_.SetFrameTime(0.5f);
  harness_.Step();
  EXPECT_EQ(popup.m_SecondsElapsed, 3) << "the kept half second and this one make a whole";
}

TEST_F(FindMatchPopup, AStopByTheMatchmakerShowsWhetherTheQueueRanOutOfTime) {
  // The server configuration's queue time is 60 seconds.
  const struct {
    // The cases sit on both sides of the boundary: with a limit of 60, a stop at 55 already reads
    // as the time limit, five seconds early, and a stop at 54 reads as a cancel.
    int stopAt;
    const char* shown;
  } cases[] = {{55, "Time limit exceeded."},
               {58, "Time limit exceeded."},
               {54, "Matchmaking cancelled."},
               {3, "Matchmaking cancelled."}};
  for (const auto& c : cases) {
    PopupFindMatchHandler& popup = Show(Type::PVP, 0);
    // Stops half a second short of the wanted count, so the order arrives between two counted
    // seconds. For 55 it is set at 54.5, and the next half second brings the count to 55, where
    // the popup notices it.
    Seconds(static_cast<float>(c.stopAt - 1) + 0.5f);
    popup.m_ServerStopOrder = true;
    Seconds(0.5f);
    EXPECT_EQ(popup.m_SecondsElapsed, c.stopAt) << c.stopAt;
    EXPECT_EQ(driver_.Text(FindMatch::kTime), c.shown) << c.stopAt;
    Seconds(3.0f);
    EXPECT_EQ(popup.m_SecondsElapsed, c.stopAt) << c.stopAt << ": the count ended";
    // Cleared here so that the comparison below sees only what the tap on the close button asked
    // of the hero picker.
    picker_.calls.clear();
    ASSERT_TRUE(driver_.Tap(FindMatch::kCancel)) << c.stopAt;
    harness_.Step();
    EXPECT_FALSE(Open()) << c.stopAt;
    EXPECT_FALSE(popup.m_ServerStopOrder) << c.stopAt << ": cleared by the close";
    EXPECT_EQ(cancels_, 0) << c.stopAt;
    EXPECT_EQ(picker_.calls, (std::vector<std::string>{"enable play"})) << c.stopAt;
  }
}

TEST_F(FindMatchPopup, TheTitleAndTrophiesFollowTheKindOfSearch) {
  net::BackendManager& backend = engine::testing::The(net::CurrentBackendManager());
  auto entrant = std::make_shared<Model::TournamentPlayer>();
  // The two trophy counts differ, so a tournament search that showed the player's own 412 instead
  // of the entrant's 130 would fail.
  entrant->m_ELO = 130;
  backend.m_TournamentPlayer = entrant;
  engine::testing::The(GameUtils::GetPlayerData()).m_ELO = 412;
  const auto t = [](const char* id) { return GameUtils::GetTranslation(id); };
  const struct {
    Type type;
    std::string title, trophies;
  } cases[] = {{Type::PVP, t("POPUPS/TID_TEXT_SEARCHING_PVP"), "412<sprite name=trophy_icon>"},
               {Type::TOURNAMENT, t("POPUPS/TID_TEXT_SEARCHING_TOURNAMENT"), "130<sprite name=trophy_event_icon>"},
               {Type::FRIENDLY_MATCH, t("POPUPS/TID_VS_FRIENDS_TITLE"), ""}};
  for (const auto& c : cases) {
    // The code is passed for the three kinds alike, so a hidden copy button follows from the kind
    // of search and not from a missing code.
    PopupFindMatchHandler& popup = Show(c.type, 0, "K7QX");
    EXPECT_EQ(driver_.Text(FindMatch::kTitle), c.title);
    EXPECT_EQ(driver_.Text(FindMatch::kElo), c.trophies) << c.title;
    EXPECT_EQ(driver_.Shown(FindMatch::kCopy), c.type == Type::FRIENDLY_MATCH) << c.title;
    popup.HardClosePopup();
    harness_.Step();
  }
  backend.m_TournamentPlayer.reset();
}

TEST_F(FindMatchPopup, AFriendlySearchShowsItsCodeAndNoSecondsAndCopiesIt) {
  PopupFindMatchHandler& popup = Show(Type::FRIENDLY_MATCH, 0, "K7QX");
  const std::string lines = "Send this code to your friend \nCode: K7QX\n";
  EXPECT_EQ(driver_.Text(FindMatch::kTitle), "Battle a friend");
  EXPECT_EQ(driver_.Text(FindMatch::kTime), lines);
  EXPECT_TRUE(driver_.Shown(FindMatch::kCopy));
  Seconds(3.0f);
  EXPECT_EQ(driver_.Text(FindMatch::kTime), lines) << "no seconds while waiting";
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(FindMatch::kCopy));
  EXPECT_EQ(services_->clipboard.Text(), "K7QX");
  const std::vector<std::string> notices = driver_.Lines("notifications");
  ASSERT_EQ(notices.size(), 1u) << "the copy is confirmed";
  EXPECT_NE(notices[0].find("show text=" + GameUtils::GetTranslation("WEB3/TID_COPIED") + " "), std::string::npos)
      << notices[0];
  EXPECT_NE(notices[0].find("speed=200.000 duration=0.500"), std::string::npos) << notices[0];
  // A new set-up without a code keeps the one given before and counts
  // from 0 again.
  popup.Setup(Type::FRIENDLY_MATCH, {}, 0, {}, std::nullopt);
  EXPECT_EQ(popup.m_SecondsElapsed, 0);
  EXPECT_EQ(popup.m_Code, "K7QX");
  popup.Setup(Type::PVP, {}, 0, {}, std::nullopt);
  harness_.Step();
  EXPECT_FALSE(driver_.Shown(FindMatch::kCopy));
  // This is the third set-up of the same popup. Two seconds must give 2: a timer left running from
  // an earlier set-up would add its own seconds.
  Seconds(2.0f);
  EXPECT_EQ(popup.m_SecondsElapsed, 2);
}

TEST_F(FindMatchPopup, TheCloseButtonCancelsOnceAndOnlyAHardCloseClosesAfterIt) {
  PopupFindMatchHandler& popup = Show(Type::PVP, 0);
  EXPECT_FALSE(Popups().CloseLastShownPopup()) << "the popups manager cannot close it";
  EXPECT_TRUE(Open());
  ASSERT_TRUE(driver_.Tap(FindMatch::kCancel));
  // The second press calls the handler directly, so it tests the handler's own guard whether or
  // not the button is still on screen.
  popup.CloseButton();
  harness_.Step(3);
  EXPECT_EQ(cancels_, 1) << "two quick presses start one cancel";
  EXPECT_FALSE(driver_.Shown(FindMatch::kCancel));
  Seconds(1.0f);
  // With position 0, rfind can match only at the start of the text, so this checks the first line
  // and leaves the rest open.
  EXPECT_EQ(driver_.Text(FindMatch::kTime).rfind("Cancelling...\n", 0), 0u) << driver_.Text(FindMatch::kTime);
  // The cancel routine has ended by now, unlike at the second press above, so this covers a press
  // after a finished cancel.
  popup.CloseButton();
  harness_.Step(2);
  EXPECT_EQ(cancels_, 1) << "a cancel runs once per set-up";
  EXPECT_TRUE(Open());
  popup.HardClosePopup();
  harness_.Step();
  EXPECT_FALSE(Open());
}

TEST_F(FindMatchPopup, AHardCloseClosesInEveryState) {
  const struct {
    const char* name;
    bool cancelling;
    bool stopped;
  } cases[] = {{"searching", false, false}, {"cancelling", true, false}, {"stopped", false, true}};
  for (const auto& c : cases) {
    PopupFindMatchHandler& popup = Show(Type::TOURNAMENT, 5);
    // No frame passes between this press and the hard close below, so the close arrives while the
    // cancel routine is still unfinished.
    if (c.cancelling) popup.CloseButton();
    if (c.stopped) {
      popup.m_ServerStopOrder = true;
      // A full second gives the timer time to notice the stop, so the close meets a search that
      // has already ended.
      Seconds(1.0f);
    }
    popup.HardClosePopup();
    harness_.Step();
    EXPECT_FALSE(Open()) << c.name;
  }
}

TEST_F(FindMatchPopup, Picture) {
  Show(Type::PVP, 5);
  Seconds(12.0f);
  driver_.Snapshot("search_pvp");
  EXPECT_TRUE(driver_.Shown(FindMatch::kCancel));
}

}  // namespace

}  // namespace fight
