// The battle map's end-of-match overlays as the victory and defeat
// cutscenes bring them up: which overlay comes up, which skulls appear at
// once and which one by one, and what the player sees (the draw list of the
// last frame, compared with the committed one; with SKARNHOLD_UPDATE_GOLDEN
// set it is written instead; a picture with SKARNHOLD_UI_SNAPSHOTS).
#include "fight/scene/victory_defeat_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "fight/scene/battle_map.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/skulls_handler.h"
#include "fight/scene/timeline_controller.h"
#include "fight/scene/victory_defeat_controller.h"
#include "fight/testing/screen_fixture.h"
#include "ui/testing/golden_file.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = TimelineController::TimelineType;
using Raid::MatchResult;

// Used by the last test alone; the case test checks skull counts and needs no committed file.
constexpr const char* kGolden = "fight/scene/testdata/victory_overlay_dump.txt";

// A battle map with cutscenes switched on before it is built, then stepped one frame. It is a
// plain struct, so a test can derive from it or, as the case test does, create a new one inside a
// loop.
struct Overlays : fight_testing::ScreenFixture {
  Overlays() {
    settings.values[SettingId::SHOW_GAMEPLAY_CUTSCENES] = true;
    fight::BuildBattleMap(*h->GetScenes().Active(), "map_0001");
    if (const engine::Object* tagged = h->FindByTag(MapSetupHandler::kTag)) map = tagged->Get<MapSetupHandler>();
    // At 0.05 s a frame, a wait of 0.9 s below is about 18 frames and one of 0.15 s about 3.
    h.SetFrameTime(0.05f);
    h.Step();
  }

  // How many skulls of a row show their picture.
  static int Shown(const std::vector<engine::Ref<SkullsHandler>>& row) {
    int shown = 0;
    for (const engine::Ref<SkullsHandler>& skull : row) {
      // Both objects must be active up the tree: a skull standing in its row with its picture
      // still hidden does not count, and nothing counts while the overlay itself is inactive.
      if (The(skull).GetObject().ActiveInTree() && The(The(skull).m_BaseImage).GetObject().ActiveInTree()) ++shown;
    }
    return shown;
  }

  // Stays null when the built map has no tagged object, so the tests assert on it before following
  // it.
  MapSetupHandler* map = nullptr;
};

class VictoryOverlayTest : public ::testing::Test, public Overlays {};

TEST(VictoryOverlay, TheResultsCutsceneBringsItsOverlayUpWithTheLosersAtOnceAndTheWinnersOneByOne) {
  // The loser's kills are expected as soon as the overlay comes up, while the winner's start from
  // none: at 4 to 2 the rows first show 0 and 2, later 4 and 2. A draw has no winner to animate,
  // so 2 and 2 stand at once.
  const struct {
    const char* name;
    Type cutscene;
    MatchResult outcome;
    int playerKills;
    int enemyKills;
    int playerShownAtOnce;  // when the overlay comes up
    int enemyShownAtOnce;
  } cases[] = {
      {"won 4 to 2", Type::VICTORY, MatchResult::VICTORY, 4, 2, 0, 2},
      {"lost 1 to 3", Type::DEFEAT, MatchResult::DEFEAT, 1, 3, 1, 0},
      {"a draw 2 to 2", Type::VICTORY, MatchResult::DRAW, 2, 2, 2, 2},
  };
  for (const auto& c : cases) {
    // A new map for each case keeps the skulls and the cutscene of the previous one out of the
    // counts.
    Overlays fixture;
    ASSERT_NE(fixture.map, nullptr);
    // The overlay follows the cutscene, not the outcome, so the draw is checked on the victory
    // overlay.
    const bool victory = c.cutscene == Type::VICTORY;
    VictoryDefeatController& shown = The(victory ? fixture.map->m_VictoryController : fixture.map->m_DefeatController);
    VictoryDefeatController& other = The(victory ? fixture.map->m_DefeatController : fixture.map->m_VictoryController);
    shown.Setup(c.outcome, false, c.playerKills, c.enemyKills, "RESULT", "Maelis", "Brannoc");
    TimelineController& cutscenes = The(fixture.map->m_TimelineController);
    engine::TaskHandle task = engine::StartTask(cutscenes, cutscenes.StartTimeline(c.cutscene, true, true));

    // The two waits bracket the marker: hidden after about 0.9 s, up after about 1.05 s. The first
    // counts must be read this early, before the winner's skulls begin to appear.
    fixture.h.StepFor(0.9f);
    EXPECT_FALSE(shown.GetObject().ActiveInTree()) << c.name << ": not before its marker";
    fixture.h.StepFor(0.15f);
    EXPECT_TRUE(shown.GetObject().ActiveInTree()) << c.name;
    EXPECT_FALSE(other.GetObject().ActiveInTree()) << c.name;
    EXPECT_EQ(Overlays::Shown(shown.m_SkullsPlayer), c.playerShownAtOnce) << c.name;
    EXPECT_EQ(Overlays::Shown(shown.m_SkullsEnemy), c.enemyShownAtOnce) << c.name;

    fixture.h.StepFor(3.0f);
    EXPECT_EQ(Overlays::Shown(shown.m_SkullsPlayer), c.playerKills) << c.name << ": every kill shows in the end";
    EXPECT_EQ(Overlays::Shown(shown.m_SkullsEnemy), c.enemyKills) << c.name;
    EXPECT_EQ(The(shown.m_TextVictoryDefeat).Text(), "RESULT") << c.name;
    EXPECT_FALSE(task.IsDone()) << c.name << ": a result played to its end waits for a press";
    fixture.Snapshot(std::string("_") + (victory ? "victory_" : "defeat_") + std::to_string(c.playerKills) + "_" +
                     std::to_string(c.enemyKills));
    // The task was still running just before this tap, so its end afterwards shows that the press
    // finishes the cutscene.
    fixture.h.Tap(engine::Vec2{10.0f, 10.0f});
    EXPECT_TRUE(fixture.h.StepUntil([&] { return task.IsDone(); }, 20)) << c.name;
  }
}

TEST_F(VictoryOverlayTest, TheWonOverlaysLastFrameShowsBothNamesAndEverySkull) {
  ASSERT_NE(map, nullptr);
  VictoryDefeatController& overlay = The(map->m_VictoryController);
  overlay.Setup(MatchResult::VICTORY, false, 4, 2, "VICTORY", "Maelis", "Brannoc");
  TimelineController& cutscenes = The(map->m_TimelineController);
  engine::StartTask(cutscenes, cutscenes.StartTimeline(Type::VICTORY, true, true));
  // Close to the 4.05 s after which the case test expects the full rows. The dump depends on this
  // wait and on the frame time, so changing either can change the golden file.
  h.StepFor(4.0f);
  Snapshot();
  const std::string dump = Dump();
  ui_testing::ExpectGoldenFile(kGolden, dump);
}

}  // namespace

}  // namespace fight
