/*
 * Tests the controller on a bare overlay with two rows of skulls and no layout, texts or
 * animations. Setup is called with an outcome and kill counts, then the winner and loser lists,
 * the journal's "skull" entries and the recorded sound calls are compared. Empty handles for texts
 * and containers are left as they are, so these tests also rely on the controller accepting them.
 */
#include "fight/scene/victory_defeat_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "fight/scene/skulls_handler.h"

namespace fight {

namespace {

struct Overlay {
  explicit Overlay(int skullsPerRow = 6) {
    // Routes sound calls into slots.audio.calls, where the tests read their order.
    slots.FillAll(h.GetEngine());
    engine::Object& root = h->CreateObject("Victory");
    controller = &root.Add<VictoryDefeatController>();
    for (auto* row : {&controller->m_SkullsPlayer, &controller->m_SkullsEnemy}) {
      for (int i = 0; i < skullsPerRow; ++i) {
        engine::Object& skull = h->CreateObject("Skull" + std::to_string(i), &root);
        // The scene shows the first three; the others only when used.
        skull.SetActive(i < 3);
        row->emplace_back(&skull.Add<SkullsHandler>());
      }
    }
    h.Step();
  }
  // Asks for the object's own active flag, so the state of its parents doesn't matter.
  bool Active(const std::vector<engine::Ref<SkullsHandler>>& row, int i) const {
    const SkullsHandler* skull = row[static_cast<std::size_t>(i)].Get();
    return skull != nullptr && skull->GetObject().ActiveSelf();
  }

  engine::Harness h;
  core_testing::RecordingSlots slots;
  VictoryDefeatController* controller = nullptr;
};

TEST(VictoryDefeatController, AWonMatchShowsTheWinnerSkullsOneAfterTheOther) {
  Overlay o;
  // Frames of 0.05 s are fine enough to tell the 0.3 s start from the 0.5 s gaps, and sixty of
  // them cover 3 s, well past the fourth skull at about 1.8 s.
  o.h.SetFrameTime(0.05f);
  o.controller->Setup(Raid::MatchResult::VICTORY, false, 4, 2, "VICTORY", "me", "them");
  EXPECT_EQ(o.controller->m_WinnerSkulls.size(), 4u);
  EXPECT_EQ(o.controller->m_LoserSkulls.size(), 2u);
  // The fourth skull starts inactive, so this shows that Setup itself switched it on.
  EXPECT_TRUE(o.Active(o.controller->m_SkullsPlayer, 3));
  o.controller->StartSpawningWinnerSkulls();
  std::vector<float> at;
  float t = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    const std::size_t before = o.h.GetJournal().Count("fight.scene", "skull");
    o.h.Step();
    t += 0.05f;
    // A higher count means a skull came in this frame, so its time is known to within one frame;
    // hence the tolerance of 0.051.
    if (o.h.GetJournal().Count("fight.scene", "skull") > before) at.push_back(t);
  }
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[0], 0.3f, 0.051f);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.5f, 0.051f);
  const std::string epic = "PlaySound " + std::to_string(static_cast<int>(SoundId::EPIC_END_MATCH_SKULL));
  const std::string plain = "PlaySound " + std::to_string(static_cast<int>(SoundId::END_MATCH_SKULL));
  EXPECT_EQ(o.slots.audio.calls, (std::vector<std::string>{epic, epic, epic, plain}));
}

TEST(VictoryDefeatController, SurrendersAndDrawsDecideWhoseSkullsAreShownHow) {
  const struct {
    const char* name;
    Raid::MatchResult outcome;
    bool surrendered;
    std::size_t winners;
    std::size_t losers;
  } cases[] = {
      {"lost by surrender: none of mine", Raid::MatchResult::DEFEAT, true, 3, 0},
      {"won by their surrender: none of theirs", Raid::MatchResult::VICTORY, true, 2, 0},
      {"a draw: both rows lose", Raid::MatchResult::DRAW, false, 0, 5},
  };
  for (const auto& c : cases) {
    Overlay o;
    o.controller->Setup(c.outcome, c.surrendered, 2, 3, "", "", "");
    EXPECT_EQ(o.controller->m_WinnerSkulls.size(), c.winners) << c.name;
    EXPECT_EQ(o.controller->m_LoserSkulls.size(), c.losers) << c.name;
  }
}

TEST(VictoryDefeatController, MoreKillsThanSkullsUseTheSkullsTheRowHas) {
  Overlay o(3);
  o.controller->Setup(Raid::MatchResult::VICTORY, false, 5, 0, "", "", "");
  EXPECT_EQ(o.controller->m_WinnerSkulls.size(), 3u);
  // Exactly one error: the player's row is short by two, while the enemy's count of 0 fits its
  // row.
  EXPECT_EQ(o.h.GetJournal().Count("game", "The skull row holds 3 skulls for 5 kills"), 1u);
}

TEST(VictoryDefeatController, BeforeItsSetUpTheCutscenesCallsDoNothing) {
  Overlay o;
  o.controller->StartSpawningWinnerSkulls();
  o.controller->SetLoserSkulls();
  o.h.StepFor(2.0f);
  EXPECT_EQ(o.h.GetJournal().Count("fight.scene", "skull"), 0u);
  EXPECT_TRUE(o.slots.audio.calls.empty());
}

}  // namespace

}  // namespace fight
