#include "fight/playback/death_anim_ui_handler.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/testing/battle_view_fixture.h"
#include "fight/widgets/gameplay_hud_manager.h"

namespace fight {

namespace {

struct DeathFixture : fight_testing::BattleViewFixture {
  DeathFixture() {
    h.SetFrameTime(0.05f);
    hud = &scene.game->GetObject().Add<GameplayHUDManager>();
    deaths = &scene.game->GetObject().Add<DeathAnimUIHandler>();
    deaths->m_GameplayHUDManager = hud;
  }
  std::size_t Ends() { return h.GetJournal().Count(DeathAnimUIHandler::kChannel, "death end"); }

  GameplayHUDManager* hud = nullptr;
  DeathAnimUIHandler* deaths = nullptr;
};

TEST(DeathAnimUi, WithNoDelayTheFlagRisesAtOnceAndTheEndFollowsThreeQuartersOfASecondLater) {
  DeathFixture f;
  CharacterHandler& enemy = f.AddView("e1", false);
  engine::StartTask(enemy, f.deaths->HandleDeathVFX(enemy));
  EXPECT_TRUE(f.hud->m_AddingSkullCounter);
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
  bool flagAfterFirstEnd = true;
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

}  // namespace

}  // namespace fight
