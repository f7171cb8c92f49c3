// The self-driving countdown on the menus: the season's end with and
// without its header, a tournament's start that turns into its end, the
// last second and what follows it, the battle pass's end, and the labels
// that have nothing to count to.
#include "menus/progression/display_season_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/session_defaults.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/tournament/tournament.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/clock/server_time_keeper.h"

namespace menus {
namespace {

using Type = DisplaySeasonTime::TimerType;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHour = 3600 * kSecond;
constexpr std::int64_t kDay = 24 * kHour;
const std::int64_t kSeasonEnd = local_backend::SessionDefaults{}.seasonEndMs;

std::string Tr(const char* textId) { return GameUtils::GetTranslation(textId); }

class SeasonCountdown : public menus_testing::MenusShellFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartOnMenus());
    canvas_ = &harness_->CreateObject("CountdownCanvas");
    canvas_->Add<engine::Canvas>();
  }

  // The server clock reads `ms` from now on.
  void ServerClockAt(std::int64_t ms) {
    auto& clock = engine::testing::The(harness_->FindFirst<shell::ServerTimeKeeper>());
    ASSERT_TRUE(clock.IsSynchronised());
    clock.m_ServerTimeOffsetMs += ms - clock.GetCurrentEpochTimeMilliSeconds();
  }

  // A label with its countdown, shown.
  DisplaySeasonTime& Countdown(Type type, bool header, bool active = true) {
    engine::Object& object = harness_->CreateObject("Countdown" + std::to_string(made_++), canvas_);
    object.SetActive(false);
    object.Add<engine::Label>();
    DisplaySeasonTimeServices services;
    services.m_ServerData = net::CurrentServerDataManager();
    auto& countdown = object.Add<DisplaySeasonTime>(services);
    countdown.m_TimerType = type;
    countdown.m_AddHeader = header;
    object.SetActive(active);
    harness_.Step();
    return countdown;
  }
  static std::string Text(const DisplaySeasonTime& countdown) {
    return engine::testing::The(countdown.GetObject().Get<engine::Label>()).Text();
  }
  static bool Shown(const DisplaySeasonTime& countdown) { return countdown.GetObject().ActiveSelf(); }

  void CurrentTournament(std::int64_t startMs, std::int64_t endMs) {
    auto tournament = std::make_shared<Model::Tournament>();
    tournament->m_Id = "tournament_01";
    tournament->m_StartDate = startMs;
    tournament->m_EndDate = endMs;
    engine::testing::The(net::CurrentServerDataManager()).m_CurrentTournament = tournament;
  }

  engine::Object* canvas_ = nullptr;
  int made_ = 0;
};

TEST_F(SeasonCountdown, TheSeasonsEndWithOrWithoutItsHeader) {
  // Half a minute more, which the frames of the test do not use up.
  ServerClockAt(kSeasonEnd - 2 * kDay - 14 * kHour - 30 * kSecond);
  EXPECT_EQ(Text(Countdown(Type::SEASON, true)), Tr("MISC/TID_ENDS_IN") + ": 2d 14h");
  DisplaySeasonTime& bare = Countdown(Type::SEASON, false);
  EXPECT_EQ(Text(bare), "2d 14h");
  EXPECT_TRUE(bare.m_RefreshTask.IsRunning());
  // Disabled, it stops refreshing; enabled again it keeps its date.
  bare.GetObject().SetActive(false);
  EXPECT_FALSE(bare.m_RefreshTask.IsRunning());
  bare.GetObject().SetActive(true);
  harness_.Step();
  EXPECT_TRUE(bare.m_RefreshTask.IsRunning());
  EXPECT_EQ(bare.m_TargetDate->m_EpochTime, kSeasonEnd);
}

TEST_F(SeasonCountdown, ATournamentCountsToItsStartThenToItsEnd) {
  const std::int64_t start = ServerNowMs(harness_.GetEngine()) + 90 * kSecond;
  CurrentTournament(start, start + 2 * kHour);
  DisplaySeasonTime& countdown = Countdown(Type::EVENT, true);
  EXPECT_EQ(Text(countdown), Tr("MISC/TID_STARTS_IN") + ": 1m 30s");
  EXPECT_FALSE(countdown.m_CountsToEnd);
  ServerClockAt(start + kSecond);
  ASSERT_TRUE(harness_.StepUntil([&] { return countdown.m_CountsToEnd; }, 200));
  EXPECT_EQ(Text(countdown), Tr("MISC/TID_ENDS_IN") + ": 1h 59m");
  EXPECT_TRUE(Shown(countdown));
}

TEST_F(SeasonCountdown, TheLastSecondReadsZeroAndTheNextRefreshHidesTheLabel) {
  ServerClockAt(kSeasonEnd - kSecond / 2);
  DisplaySeasonTime& countdown = Countdown(Type::SEASON, false);
  EXPECT_EQ(Text(countdown), "0s");
  ASSERT_TRUE(harness_.StepUntil([&] { return !Shown(countdown); }, 200));
  EXPECT_FALSE(countdown.m_RefreshTask.IsRunning());
  // A date gone by already when set up hides it at once.
  EXPECT_FALSE(Shown(Countdown(Type::SEASON, false)));
}

TEST_F(SeasonCountdown, TheBattlePassCountsToItsEndInWholeSeconds) {
  auto& server = engine::testing::The(net::CurrentServerDataManager());
  auto battlePass = std::make_shared<Model::QXBattlePassData>();
  battlePass->m_EndDate = Model::DateTimeOffset::FromUnixMs(kSeasonEnd + 750);
  server.m_BattlepassData = battlePass;
  DisplaySeasonTime& countdown = Countdown(Type::BATTLEPASS, true);
  ASSERT_TRUE(countdown.m_TargetDate.has_value());
  EXPECT_EQ(countdown.m_TargetDate->m_EpochTime, kSeasonEnd);
  EXPECT_EQ(Text(countdown).rfind(Tr("MISC/TID_ENDS_IN") + ": ", 0), 0u) << Text(countdown);
  // Without battle pass data there is nothing to count to.
  server.m_BattlepassData.reset();
  DisplaySeasonTime& none = Countdown(Type::BATTLEPASS, true);
  EXPECT_FALSE(Shown(none));
  EXPECT_FALSE(none.m_RefreshTask.IsRunning());
}

TEST_F(SeasonCountdown, LabelsWithNothingToCountToStayQuiet) {
  // No tournament: hidden, no refresh running.
  engine::testing::The(net::CurrentServerDataManager()).m_CurrentTournament.reset();
  DisplaySeasonTime& event = Countdown(Type::EVENT, true);
  EXPECT_FALSE(Shown(event));
  EXPECT_FALSE(event.m_RefreshTask.IsRunning());
  // An inactive label does nothing when set up.
  DisplaySeasonTime& inactive = Countdown(Type::SEASON, true, false);
  inactive.Setup(true);
  EXPECT_FALSE(inactive.m_TargetDate.has_value());
  EXPECT_FALSE(inactive.m_RefreshTask.IsRunning());
  // A type outside the three hides the label.
  DisplaySeasonTime& unknown = Countdown(static_cast<Type>(7), true);
  EXPECT_FALSE(Shown(unknown));
}

}  // namespace
}  // namespace menus
