/*
 * Runs deaths through the handler on a battle fixture and checks when the kill count rises, whose
 * it is, and when the hit effect comes and goes. The tests start the task on the dying view, step
 * the clock, then read the journal, the HUD's flag and counts, or the container's children. The
 * task runs up to its first wait inside StartTask, so some expectations stand before any step. A
 * test that needs a delay sets it before that start.
 */
#include "fight/playback/death_anim_ui_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/ui/canvas.h"
#include "fight/hud/death_hit_layout.h"
#include "fight/testing/battle_view_fixture.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

// Frames last 0.05 s, so the 0.2 s delay used below is about four frames and the 0.75 s counter
// wait about fifteen. No hit effect is bound until LayOutTheHit runs; without it the handler still
// counts the death but plays no hit.
struct DeathFixture : fight_testing::BattleViewFixture {
  DeathFixture() {
    h.SetFrameTime(0.05f);
    hud = &scene.game->GetObject().Add<GameplayHUDManager>(
        fight::FindGameplayHUDServices(scene.game->GetObject().GetEngine()));
    deaths = &scene.game->GetObject().Add<DeathAnimUIHandler>(
        fight::FindDeathAnimUIServices(scene.game->GetObject().GetEngine()));
    deaths->m_GameplayHUDManager = hud;
  }
  std::size_t Ends() { return h.GetJournal().Count(DeathAnimUIHandler::kChannel, "death end"); }
  // The death effects laid out as the fight screen lays them out: the
  // hit's template, and the two counters a hit lands on.
  void LayOutTheHit() {
    engine::Object& screen = h.GetEngine().CreateObject("Screen", &scene.game->GetObject());
    screen.Add<engine::Canvas>();
    engine::Object& container = ui::kit::Panel(screen, "DeathEffects", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    deaths->m_ContainerDeathVFX = &container;
    deaths->m_DeathHit = &BuildDeathHit(container);
    // The friendly target is the panel of the enemy's kills, since a friendly death is the
    // opponent's kill. The two panels stand at opposite x, which lets a test tell them apart by
    // position.
    deaths->m_TargetFriendlyDeath = &ui::kit::Panel(screen, "EnemyKills", {880.0f, 370.0f}, {120.0f, 70.0f});
    deaths->m_TargetEnemyDeath = &ui::kit::Panel(screen, "PlayerKills", {-880.0f, 370.0f}, {120.0f, 70.0f});
  }
  // Where the counter the hit lands on stands.
  float CounterX(bool friendly) const {
    return (friendly ? deaths->m_TargetFriendlyDeath : deaths->m_TargetEnemyDeath).Get()->GetTransform().Position().x;
  }
  // The hits standing in the container: its children but the templates'
  // holder.
  std::vector<engine::Object*> Hits() {
    std::vector<engine::Object*> hits;
    engine::Object* container = deaths->m_ContainerDeathVFX.Get();
    for (std::size_t i = 0; container != nullptr && i < container->ChildCount(); ++i) {
      engine::Object& child = container->Child(i);
      // BuildDeathHit puts its holder in the same container as the copies, so the holder is left
      // out by name.
      if (child.Name() != DeathHitControls::kTemplates) hits.push_back(&child);
    }
    return hits;
  }

  GameplayHUDManager* hud = nullptr;
  DeathAnimUIHandler* deaths = nullptr;
};

TEST(DeathAnimUi, WithNoDelayTheFlagRisesAtOnceAndTheEndFollowsThreeQuartersOfASecondLater) {
  DeathFixture f;
  CharacterHandler& enemy = f.AddView("e1", false);
  engine::StartTask(enemy, f.deaths->HandleDeathVFX(enemy));
  EXPECT_TRUE(f.hud->m_AddingSkullCounter);
  // With no delay the wait began at zero: 0.7 s falls short of 0.75 s, and the next 0.1 s passes
  // it.
  f.h.StepFor(0.7f);
  EXPECT_EQ(f.Ends(), 0u);
  f.h.StepFor(0.1f);
  EXPECT_EQ(f.Ends(), 1u);
  EXPECT_FALSE(f.hud->m_AddingSkullCounter);
  EXPECT_EQ(f.hud->m_VisualizationKillCountPlayer, 1);
}

TEST(DeathAnimUi, TwoDeathsOneFrameApartEndOneFrameApartAndTheFirstEndClearsTheFlag) {
  DeathFixture f;
  f.deaths->m_DeathProjectileDelay = 0.2f;
  CharacterHandler& first = f.AddView("p1", true);
  CharacterHandler& second = f.AddView("p2", true);
  engine::StartTask(first, f.deaths->HandleDeathVFX(first));
  f.h.Step();
  engine::StartTask(second, f.deaths->HandleDeathVFX(second));
  std::vector<std::int64_t> endFrames;
  // Starts true so that the check below fails unless a cleared flag was really read.
  bool flagAfterFirstEnd = true;
  // The first end is due after about 0.95 s, some nineteen frames, so forty leave room for both.
  // One entry is taken per step: two ends in one frame would store the same number twice and give
  // a difference of 0.
  for (int frame = 0; frame < 40 && endFrames.size() < 2; ++frame) {
    f.h.Step();
    const auto ends = f.h.GetJournal().Find(DeathAnimUIHandler::kChannel, "death end");
    if (ends.size() > endFrames.size()) {
      endFrames.push_back(ends.back().frame);
      if (endFrames.size() == 1) flagAfterFirstEnd = f.hud->m_AddingSkullCounter;
    }
  }
  ASSERT_EQ(endFrames.size(), 2u);
  EXPECT_EQ(endFrames[1] - endFrames[0], 1);
  EXPECT_FALSE(flagAfterFirstEnd);
  EXPECT_EQ(f.hud->m_VisualizationKillCountEnemy, 2);
}

TEST(DeathAnimUi, TheHitPlaysOnTheCounterTheDeathRaisesUntilTheEndAndThenGoes) {
  const struct {
    const char* name;
    bool dyingIsPlayer;
    const char* counter;
  } cases[] = {
      {"the player's hero raises the opponent's kills", true, "EnemyKills"},
      {"the opponent's hero raises the player's kills", false, "PlayerKills"},
  };
  for (const auto& c : cases) {
    DeathFixture f;
    f.deaths->m_DeathProjectileDelay = 0.2f;
    f.LayOutTheHit();
    CharacterHandler& dying = f.AddView("d1", c.dyingIsPlayer);
    engine::StartTask(dying, f.deaths->HandleDeathVFX(dying));
    f.h.StepFor(0.1f);
    EXPECT_TRUE(f.Hits().empty()) << c.name << ": no hit before the delay";
    // This brings the total to 0.25 s, past the 0.2 s delay. The hit is due to go near 0.95 s, so
    // it still stands at 0.85 s and is gone by 1.15 s.
    f.h.StepFor(0.15f);
    const std::vector<engine::Object*> hits = f.Hits();
    ASSERT_EQ(hits.size(), 1u) << c.name;
    EXPECT_TRUE(hits[0]->ActiveInTree()) << c.name;
    EXPECT_FLOAT_EQ(hits[0]->GetTransform().Position().x, f.CounterX(c.dyingIsPlayer)) << c.name;
    EXPECT_NE(f.CounterX(true), f.CounterX(false));
    const engine::ParticleSystem* spray = hits[0]->GetInChildren<engine::ParticleSystem>();
    ASSERT_NE(spray, nullptr) << c.name;
    EXPECT_TRUE(spray->IsPlaying()) << c.name;
    const auto lines = f.h.GetJournal().Find(DeathAnimUIHandler::kChannel, "death hit");
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].Field("on"), c.counter) << c.name;
    // The hit stays for the counter's wait and goes with its end.
    f.h.StepFor(0.6f);
    EXPECT_EQ(f.Hits().size(), 1u) << c.name;
    EXPECT_EQ(f.Ends(), 0u) << c.name;
    f.h.StepFor(0.3f);
    EXPECT_EQ(f.Ends(), 1u) << c.name;
    EXPECT_TRUE(f.Hits().empty()) << c.name;
  }
}

TEST(DeathAnimUi, WithoutVisualsTheCountRisesAtOnceAndNoHitShows) {
  DeathFixture f;
  // The delay and the layout are both set, so an immediate end without a hit comes from the
  // no-visuals switch and not from a bare setup.
  f.deaths->m_DeathProjectileDelay = 0.5f;
  f.LayOutTheHit();
  f.playback->m_DebugNoVisuals = true;
  CharacterHandler& dying = f.AddView("d1", false);
  engine::StartTask(dying, f.deaths->HandleDeathVFX(dying));
  EXPECT_EQ(f.Ends(), 1u);
  EXPECT_EQ(f.hud->m_VisualizationKillCountPlayer, 1);
  f.h.Step();
  EXPECT_TRUE(f.Hits().empty());
}

}  // namespace

}  // namespace fight
