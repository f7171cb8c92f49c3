/*
 * Exercises the slots through a harness engine: empty, filled, and filled with a component that is
 * later destroyed. It also covers two users of core/slots: the server time, which switches source
 * once a clock is plugged in, and the backend target names.
 */
#include "core/slots/manager_slots.h"

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "core/time/server_now.h"
#include "engine/core/harness.h"

namespace {

// An orientation manager that is a component, as the app shell's will be.
class OrientationComponent : public engine::Component, public Orientation {
 public:
  bool IsMobile() const override { return true; }
};

TEST(ManagerSlotsTest, EmptySlotAnswersNullWithOneWarningWhenRequired) {
  engine::Harness h;
  ManagerSlots& slots = SlotsOf(h.GetEngine());
  EXPECT_EQ(slots.popups.Get(), nullptr);
  // Get on an empty slot is silent; only Require writes the warning.
  EXPECT_EQ(h.GetJournal().Count("core"), 0u);

  EXPECT_EQ(slots.Require(slots.popups, "popups manager", "HandleGameplayServerError"), nullptr);
  const auto warnings = h.GetJournal().Find("core");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, engine::Level::Warning);
  EXPECT_EQ(warnings[0].text, "No popups manager for HandleGameplayServerError");
}

TEST(ManagerSlotsTest, SlotOfADestroyedComponentReadsEmpty) {
  engine::Harness h;
  ManagerSlots& slots = SlotsOf(h.GetEngine());
  engine::Object& root = h->CreateObject("PersistentManagers");
  auto& orientation = root.Add<OrientationComponent>();
  slots.orientation.Fill(orientation);
  EXPECT_EQ(slots.orientation.Get(), &orientation);

  // Nothing calls Clear here. The slot keeps its raw pointer, but the component's token has
  // expired after the step, so Get answers null.
  h->Destroy(root);
  h.Step();
  EXPECT_EQ(slots.orientation.Get(), nullptr);
}

TEST(ManagerSlotsTest, CurrentSlotsAreThoseOfTheNewestEngine) {
  engine::Harness h;
  EXPECT_EQ(CurrentSlots(), &SlotsOf(h.GetEngine()));
}

TEST(ServerNowTest, FollowsTheServerClockOnceItsSlotIsFilled) {
  engine::Harness h;
  h.SetUtcNow(1'000'000);
  // Two hours ahead, 7'200'000 ms, so a mistaken use of local time would show up in the result.
  h.SetLocalOffset(2 * 3'600'000);
  EXPECT_EQ(ServerNowMs(), 1'000'000) << "the device's UTC clock, never its local time";

  core_testing::RecordingServerClock clock;
  clock.nowMs = 5'000'000;
  SlotsOf(h.GetEngine()).serverClock.Fill(clock);
  // The device clock moves as well, to show that it no longer counts once a server clock is there.
  h.SetUtcNow(2'000'000);
  EXPECT_EQ(ServerNowMs(), 5'000'000);
  // Counts back whole days from the server's now without rounding to midnight; here the result is
  // negative, before the Unix epoch.
  EXPECT_EQ(PreviousDayEpochMs(2), 5'000'000 - 2 * kMsPerDay);
}

TEST(BackendTargetTest, NamesAreExact) {
  EXPECT_EQ(BackendTargetFromName("STAGE"), BackendTarget::STAGE);
  EXPECT_EQ(BackendTargetFromName("stage"), std::nullopt);
  EXPECT_EQ(BackendTargetFromName(""), std::nullopt);
  EXPECT_EQ(BackendTargetName(BackendTarget::PROD), "PROD");
  // 7 is outside the enumerators, which end at 3.
  EXPECT_EQ(BackendTargetName(static_cast<BackendTarget>(7)), "");
}

}  // namespace
