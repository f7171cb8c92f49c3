/*
 * Calls go in through the session's slot and the effects are checked on the object behind it: the
 * simulation type arrives, a cancelled search ends, and a match request leaves its number of tries
 * in the journal.
 */
#include "shell/testing/recording_match_manager.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "net/session/session_slots.h"
#include "shell/input/input_manager.h"

namespace shell_testing {
namespace {

TEST(RecordingMatchManager, FillsTheSessionsSlotAndEndsACancelledSearch) {
  engine::Harness harness;
  engine::Object& root = harness->CreateObject("root");
  auto& input = root.Add<shell::InputManager>();
  auto& match = root.Add<RecordingMatchManager>();
  net::MatchLink* slot = net::SessionSlotsOf(harness.GetEngine()).match.Get();
  ASSERT_EQ(slot, &match);
  slot->SetSimulationType(Raid::SimulationType::PVP);
  EXPECT_EQ(match.m_SimulationType, Raid::SimulationType::PVP);
  EXPECT_EQ(slot->GetMatchData(), nullptr);
  // Blocked first, so that the later check on input shows that ending the search released it.
  input.BlockInput(true);
  slot->SetCancelling(true);
  slot->QueueCancelled();
  EXPECT_FALSE(match.m_IsCancelling);
  EXPECT_TRUE(input.CanProcessInput());
  slot->GetMatch("2026-12-30", "match-1", 20);
  EXPECT_EQ(harness.GetJournal().Find("matchmaking", "get match").front().Field("tries"), "20");
}

}  // namespace
}  // namespace shell_testing
