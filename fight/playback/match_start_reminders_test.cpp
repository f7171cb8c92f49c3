// The return reminders a match start schedules: an online match's two, three
// and seven days ahead on the device's clock; none for a match against the
// environment or a local training.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "engine/core/journal.h"
#include "fight/playback/visualization_manager.h"
#include "fight/testing/fight_fixture.h"
#include "shell/testing/stand_in_notifications.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

constexpr std::int64_t kDeviceNow = 1767225600000;  // 2026-01-01 00:00 UTC
// 24 x 60 x 60 x 1000 milliseconds, the unit of both clocks and of the fire dates.
constexpr std::int64_t kDayMs = 86'400'000;

class MatchStartReminders : public fight_testing::FightFixture {};

// Starts a match of each type and reads the reminders from the journal. The four online types must
// schedule exactly two, for three and seven days ahead; the other two types must schedule none.
TEST_F(MatchStartReminders, AnOnlineMatchSchedulesBothRemindersFromTheDeviceClock) {
  struct Case {
    Raid::SimulationType type;
    const char* raid;
    bool online;
  };
  const Case cases[] = {
      {Raid::SimulationType::PVP, "raid_0004", true},
      {Raid::SimulationType::FRIENDLY_PVP, "raid_0004", true},
      {Raid::SimulationType::TRAINING_ARENA, "raid_0004", true},
      {Raid::SimulationType::TOURNAMENT, "raid_0004", true},
      {Raid::SimulationType::RAID_PVE, "raid_0001", false},
      {Raid::SimulationType::TRAINING, "raid_0008", false},
  };
  h->CreateObject("Notifications").Add<shell_testing::StandInNotifications>();
  for (const Case& c : cases) {
    // Several types share raid_0004, so a failure is labelled with the type's number rather than
    // the raid.
    SCOPED_TRACE(static_cast<int>(c.type));
    StartMatch(c.raid, c.type);
    h.SetUtcNow(kDeviceNow);
    // The server's clock runs a day behind: the phone fires by its own.
    slots_.serverClock.nowMs = kDeviceNow - kDayMs;
    SlotsOf(h.GetEngine()).serverClock.Fill(slots_.serverClock);
    playback_->Setup();
    // Every type goes through StartRaid here, the training included, so only the match type and
    // raid vary.
    engine::StartTask(*playback_, playback_->StartRaid());
    h.Step();
    const std::vector<engine::JournalEntry> scheduled = h.GetJournal().Find("notifications", "schedule");
    if (!c.online) {
      EXPECT_TRUE(scheduled.empty());
      // Leaves before the entries are read, as an offline match has none to index.
      continue;
    }
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Field("id"), "40");
    EXPECT_EQ(scheduled[0].Field("title"), GameUtils::GetTranslation("NOTIFICATIONS/TID_PN_0004"));
    EXPECT_EQ(scheduled[0].Field("text"), GameUtils::GetTranslation("NOTIFICATIONS/TID_PND_0004"));
    // Gives 1767225600000 + 259200000 = 1767484800000. The server's clock would give
    // 1767398400000.
    EXPECT_EQ(scheduled[0].Field("fireDate"), std::to_string(kDeviceNow + 3 * kDayMs));
    // The later reminder shares the first one's title but has its own id and text.
    EXPECT_EQ(scheduled[1].Field("id"), "50");
    EXPECT_EQ(scheduled[1].Field("title"), GameUtils::GetTranslation("NOTIFICATIONS/TID_PN_0004"));
    EXPECT_EQ(scheduled[1].Field("text"), GameUtils::GetTranslation("NOTIFICATIONS/TID_PND_0005"));
    EXPECT_EQ(scheduled[1].Field("fireDate"), std::to_string(kDeviceNow + 7 * kDayMs));
  }
}

}  // namespace

}  // namespace fight
