// A manager's set-up reported under its tracking name.
#include "core/base/manager.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"

namespace {

class TrackedManager : public Manager {
 public:
  // Marks itself loaded before it yields, and writes the ended report only when it resumes after
  // the frame wait.
  engine::Task Setup() override {
    TrackSetup("99_TrackedManager", true);
    m_IsLoaded = true;
    co_await engine::NextFrame();
    TrackSetup("99_TrackedManager", false);
  }
};

TEST(ManagerTest, ASetUpIsJournalledAndTrackedOnceTrackingIsThere) {
  engine::Harness h;
  TrackedManager& manager = h->CreateObject("Managers").Add<TrackedManager>();
  engine::StartTask(manager, manager.Setup());
  // Two steps carry the task past its NextFrame wait, so both the started and the ended line are
  // in the journal.
  h.Step(2);
  EXPECT_EQ(h.GetJournal().Count("tracking", "99_TrackedManager"), 2u) << "started and ended, without tracking";

  core_testing::RecordingTracking tracking;
  // The slot is filled only after the first manager has finished, so the two recorded events come
  // from the second one.
  SlotsOf(h.GetEngine()).tracking.Fill(tracking);
  TrackedManager& second = h->CreateObject("More").Add<TrackedManager>();
  engine::StartTask(second, second.Setup());
  h.Step(2);
  ASSERT_EQ(tracking.events.size(), 2u);
  EXPECT_EQ(tracking.events[0].name, "99_TrackedManager");
  EXPECT_EQ(tracking.events[0].category, GameUtils::TrackingEvents::Category::Managers);
  EXPECT_EQ(tracking.events[0].count, 1);
  // The sink is declared after the harness and so is destroyed before it; clearing the slot keeps
  // the engine from holding a sink that is gone.
  SlotsOf(h.GetEngine()).tracking.Clear();
}

}  // namespace
