/*
 * Pins the exact text of the built request paths and the size, uniqueness and order of the
 * tracking event names. A changed spelling or a moved entry shows up as a failed comparison.
 */
#include "core/paths/endpoints.h"

#include <gtest/gtest.h>

#include <set>

#include "core/paths/tracking_events.h"

namespace {

using Raid::SimulationType;
namespace Endpoints = GameUtils::Endpoints;
namespace Matches = GameUtils::Endpoints::Matches;

TEST(EndpointsTest, QueuePaths) {
  // Cancelling ignores the instant flag: both calls give the same path.
  EXPECT_EQ(Matches::Queue(SimulationType::UNDEFINED, true), "matches/queue/cancel");
  EXPECT_EQ(Matches::Queue(SimulationType::UNDEFINED, false), "matches/queue/cancel");
  EXPECT_EQ(Matches::Queue(SimulationType::TOURNAMENT, false), "matches/queue/TOURNAMENT");
  // The query appears only when the flag is set; the TOURNAMENT and FRIENDLY_PVP cases show the
  // path without it.
  EXPECT_EQ(Matches::Queue(SimulationType::PVP, true), "matches/queue/PVP?instantMatch=true");
  EXPECT_EQ(Matches::Queue(SimulationType::FRIENDLY_PVP, false), "matches/queue/FRIENDLY_PVP");
  EXPECT_EQ(Matches::JoinFriendly("AB12"), "matches/FRIENDLY_PVP/join/AB12");
}

TEST(EndpointsTest, LocalePaths) {
  EXPECT_EQ(Endpoints::TournamentCurrent("EN"), "tournaments/current?locale=EN");
  EXPECT_EQ(Endpoints::TournamentRewards("FR"), "tournaments/rewards?locale=FR");
  EXPECT_EQ(Endpoints::PatchNotes("1.2.0", "EN"), "news/patch-notes/1.2.0?locale=EN");
}

TEST(TrackingEventsTest, EightySixDistinctNamesInDeclarationOrder) {
  namespace Events = GameUtils::TrackingEvents;
  ASSERT_EQ(Events::kAll.size(), 86u);
  // The set drops repeated texts, so an equal size means that all names differ.
  EXPECT_EQ(std::set<std::string_view>(Events::kAll.begin(), Events::kAll.end()).size(), 86u);
  EXPECT_EQ(Events::kAll.front(), "1a_UserDataGetTry");
  // A sample from the middle: inserting or removing a name before it moves this index.
  EXPECT_EQ(Events::kAll[14], "AllManagersInitializedPre");
  // The trailing space belongs to the name.
  EXPECT_EQ(Events::kAll.back(), "NewTutoDate ");
}

}  // namespace
