/*
 * Checks which power ids end up in a match document for different leagues and configurations. Each
 * table row starts from a match whose two ids are already set, so an id left alone, one replaced
 * and one cleared to null all look different. A second test covers a match that is not a JSON
 * object.
 */
#include "backend/weekly_raid_modifiers.h"

#include <gtest/gtest.h>

namespace local_backend {
namespace {

using nlohmann::json;

// The lists differ in length on purpose of the cases: index 3 exists for the player side alone,
// and index 2 is empty there but filled for the enemy.
const json kConfig = {{"m_WeeklyRaidPlayerModifiers", {"power_p0", "power_p1", "", "power_p3"}},
                      {"m_WeeklyRaidEnemyModifiers", {"power_e0", "power_e1", "power_e2"}}};

TEST(WeeklyRaidModifiers, EachSideTakesTheEntryOfThePlayersLeague) {
  struct Case {
    const char* label;
    json config;
    json player;
    json wantPlayer;
    json wantEnemy;
  };
  // Expected wherever the call must not touch the id.
  const json kept = "power_kept";
  const Case cases[] = {
      {"league by number", kConfig, {{"m_LeaguePVE", 1}}, "power_p1", "power_e1"},
      {"league by name, any case", kConfig, {{"m_LeaguePVE", "quillmar"}}, "power_p3", kept},
      {"no league: the lowest", kConfig, json::object(), "power_p0", "power_e0"},
      {"an empty entry: no modifier", kConfig, {{"m_LeaguePVE", 2}}, json(), "power_e2"},
      {"past the lists", kConfig, {{"m_LeaguePVE", 9}}, kept, kept},
      {"a league no list indexes", kConfig, {{"m_LeaguePVE", -1}}, kept, kept},
      {"an unknown league name", kConfig, {{"m_LeaguePVE", "TIN"}}, kept, kept},
      {"no lists", json::object(), {{"m_LeaguePVE", 0}}, kept, kept},
      {"a list that is no list", {{"m_WeeklyRaidPlayerModifiers", "power_p0"}}, json::object(), kept, kept},
      {"an entry that is no text", {{"m_WeeklyRaidPlayerModifiers", {7}}}, json::object(), kept, kept},
  };
  for (const Case& c : cases) {
    json match = {{"m_PlayerModifierPowerId", kept}, {"m_EnemyModifierPowerId", kept}};
    PutWeeklyRaidModifiers(match, c.config, c.player);
    EXPECT_EQ(match["m_PlayerModifierPowerId"], c.wantPlayer) << c.label;
    EXPECT_EQ(match["m_EnemyModifierPowerId"], c.wantEnemy) << c.label;
  }
}

// The array must come back unchanged, without an id added or an exception.
TEST(WeeklyRaidModifiers, AMatchThatIsNoDocumentIsLeftAlone) {
  json match = json::array();
  PutWeeklyRaidModifiers(match, kConfig, json::object());
  EXPECT_EQ(match, json::array());
}

}  // namespace
}  // namespace local_backend
