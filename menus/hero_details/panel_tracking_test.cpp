// The tracked-statistics panel: which of a copy's statistics get a row, in
// which order, and what a hide leaves.
#include "menus/hero_details/panel_tracking_handler.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "fight/testing/cards_fixture.h"
#include "menus/hero_details/panel_tracking_layout.h"
#include "menus/hero_details/tracking_stat_entry_handler.h"
#include "model/player/player_data.h"

namespace menus {
namespace {

using engine::testing::The;

// Gives each test an owned copy with chosen statistics and reads the panel back as plain strings,
// so that a row's name, count and place are checked in one comparison.
class TrackingPanel : public fight_testing::CardsFixture {
 protected:
  // A copy of hero_0001 holding these statistics.
  Model::HeroId Copy(const std::vector<std::pair<std::string, int32_t>>& stats) {
    Raid::SkinInstanceData copy("hero_0001_variant_01", 3);
    // The player keeps the copies of earlier cases, so each needs its own id for the lookup by
    // HeroId to find the right one.
    copy.m_Id = "copy-" + std::to_string(++copies_);
    for (const auto& [key, count] : stats) copy.m_Stats.Add(key, count);
    Player().m_Heroes.push_back(copy);
    return Model::HeroId::FromSkinInstance(copy);
  }
  // "name=count" of each row shown.
  std::vector<std::string> Rows(const PanelTrackingHandler& panel) const {
    std::vector<std::string> rows;
    const engine::Object& container = The(panel.m_ContainerDataSlots.Get());
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const engine::Object& row = container.Child(i);
      // Destroyed rows remain children until the frame ends; they are inactive by then, and
      // skipping them leaves what the player would see.
      if (!row.ActiveSelf()) continue;
      const auto& entry = The(row.Get<TrackingStatEntryHandler>());
      rows.push_back(The(entry.m_TextStatName).Text() + "=" + The(entry.m_TextStatValue).Text());
    }
    return rows;
  }
  static std::string Name(const char* tid) { return GameUtils::GetTranslationOrTerm(tid); }

  int copies_ = 0;
};

// Every case shares one panel and goes through a hide and a show. The expected names are
// translated like the panel's own, but their order is written out by hand, so it holds only while
// the translations sort that way.
TEST_F(TrackingPanel, RowsFollowTheConfigurationInTheOrderOfTheirNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> stats;
    std::vector<std::string> rows;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"sorted by translated name",
       {{"KILLS", 4}, {"DAMAGE", 1200}, {"ARENA_WINS", 2}},
       {Name("STATS/TID_ARENA_WINS") + "=2", Name("STATS/TID_DAMAGE") + "=1200", Name("STATS/TID_KILLS") + "=4"},
       0},
      {"only unknown keys give damage at nought", {{"TEA_BREAKS", 9}}, {Name("STATS/TID_DAMAGE") + "=0"}, 1},
      {"an unknown key beside known ones is skipped",
       {{"COMBOS", 3}, {"NOT_A_STAT", 1}},
       {Name("STATS/TID_COMBOS") + "=3"},
       1},
      {"a copy without statistics has no rows", {}, {}, 0},
  };
  PanelTrackingHandler& panel = BuildPanelTracking(*canvasObject, "Tracking", {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Model::HeroId copy = Copy(c.stats);
    // The journal keeps counting across cases, so only the difference belongs to this one.
    const std::size_t before = h.GetJournal().Count("menus");
    // No frame is stepped between cases: the hide deactivates the previous rows, and Rows then
    // passes over them.
    panel.Show(std::nullopt, false);
    panel.Show(copy, true);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(Rows(panel), c.rows);
    EXPECT_EQ(h.GetJournal().Count("menus") - before, c.warnings);
  }
}

// Checks a hide twice: right after the call, when the rows are merely inactive, and after a step,
// when they are gone from the container.
TEST_F(TrackingPanel, ANullHeroShowsTheEmptyPanelAndAHideDropsTheRows) {
  PanelTrackingHandler& panel = BuildPanelTracking(*canvasObject, "Tracking", {});
  panel.Show(Copy({{"KILLS", 4}}), true);
  ASSERT_EQ(Rows(panel).size(), 1u);
  panel.Show(std::nullopt, false);
  EXPECT_FALSE(panel.IsShown());
  EXPECT_TRUE(Rows(panel).empty());
  h.Step();
  // Only the template is left, outside the rows.
  EXPECT_EQ(The(panel.m_ContainerDataSlots.Get()).ChildCount(), 0u);
  // A null hero still activates the panel; only the rows are missing.
  panel.Show(std::nullopt, true);
  EXPECT_TRUE(panel.IsShown());
  EXPECT_TRUE(Rows(panel).empty());
}

}  // namespace
}  // namespace menus
