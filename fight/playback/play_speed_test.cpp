/*
 * Checks the speed button's cycle, first as a plain function and then through the playback, where
 * the speed must also reach the characters' animators. The remaining tests cover what changes
 * along with the speed or beside it: the forced stage skip, the switch that turns visuals and
 * sound off, and the slot through which other parts of the fight find the playback.
 */
#include "fight/playback/play_speed.h"

#include <gtest/gtest.h>

#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui_group.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/testing/battle_view_fixture.h"

namespace fight {

namespace {

using fight_testing::BattleViewFixture;

// The last case is the next float above 1.25. It equals no entry of the cycle, so it goes to 2
// like any other unlisted speed.
TEST(PlaySpeed, TheButtonSteps) {
  const struct {
    float from;
    float to;
  } cases[] = {{1.25f, 2.0f},
               {2.0f, 3.0f},
               {3.0f, 5.0f},
               {5.0f, 10.0f},
               {10.0f, 1.25f},
               // After a stage skip, and a speed set from outside.
               {1.0f, 2.0f},
               {4.0f, 2.0f},
               {1.2500001f, 2.0f}};
  for (const auto& c : cases) EXPECT_EQ(fight::NextPlaySpeed(c.from), c.to) << c.from;
}

TEST(PlaySpeed, PressesFromTheStartCycleBackAndEveryViewFollows) {
  BattleViewFixture f;
  CharacterManager& characters = f.scene.game->GetObject().Add<CharacterManager>(
      fight::FindCharacterManagerServices(f.scene.game->GetObject().GetEngine()));
  f.scene.game->m_CharacterManager = &characters;
  CharacterHandler& ally = f.AddView("p1", true);
  CharacterHandler& enemy = f.AddView("e1", false, false);
  characters.m_PlayerViews.push_back({"p1", true, &ally.GetObject()});
  characters.m_EnemyViews.push_back({"e1", false, &enemy.GetObject()});
  f.h.Step();

  EXPECT_EQ(f.playback->m_PlaySpeed, VisualizationManager::BASE_SPEED);
  std::vector<float> seen;
  // Five presses are one full round of the cycle, so the last one must bring back the starting
  // speed of 1.25.
  for (int press = 0; press < 5; ++press) {
    // An argument of -1 asks for the next step of the cycle, while a positive one, such as the 4
    // further down, is taken as the speed itself.
    f.playback->OnPlaySpeedModified(-1);
    seen.push_back(f.playback->m_PlaySpeed);
    for (const CharacterHandler* view : {&ally, &enemy}) {
      EXPECT_EQ(view->m_Animator.Get()->GetFloat("speedMultiplier"), f.playback->m_PlaySpeed);
    }
  }
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 3.0f, 5.0f, 10.0f, 1.25f}));
  EXPECT_EQ(f.h.GetJournal().Count("fight.scene", "speed"), 5u);

  // 4 is not in the cycle, so the press after it goes to 2 and not to 5.
  f.playback->OnPlaySpeedModified(4);
  EXPECT_EQ(ally.m_Animator.Get()->GetFloat("speedMultiplier"), 4.0f);
  f.playback->OnPlaySpeedModified(-1);
  EXPECT_EQ(f.playback->m_PlaySpeed, 2.0f);
}

TEST(PlaySpeed, AForcedSkipRunsFastWithoutVisualsAndItsEndRestores) {
  BattleViewFixture f;
  // The fight screen's interface layer, which the skip hides.
  RaidUIManager& screen = *f.scene.raidUi;
  screen.m_UICanvas = &screen.GetObject().Add<engine::UiGroup>();
  ASSERT_TRUE(screen.IsUIActive());

  f.playback->OnForceNextStage();
  EXPECT_EQ(f.playback->m_PlaySpeed, 10.0f);
  EXPECT_TRUE(f.playback->m_DebugNoVisuals);
  EXPECT_TRUE(f.playback->m_SkippingStage);
  EXPECT_TRUE(f.playback->IsNoVisuals());
  EXPECT_FALSE(screen.IsUIActive());

  f.playback->OnForceNextStageEnded();
  // The end of a skip leaves the speed at 1, not at the 1.25 the fight started with.
  EXPECT_EQ(f.playback->m_PlaySpeed, 1.0f);
  EXPECT_FALSE(f.playback->m_DebugNoVisuals);
  EXPECT_FALSE(f.playback->m_SkippingStage);
  EXPECT_TRUE(screen.IsUIActive());
  // After a skip the first press goes to 2.
  f.playback->OnPlaySpeedModified(-1);
  EXPECT_EQ(f.playback->m_PlaySpeed, 2.0f);
}

// The same call switches the mode on and off again. The single sound counted at the end is the
// second one, so a sound asked for during the silence is dropped and not played later.
TEST(PlaySpeed, NoVisualsSilencesTheFightUntilSwitchedBackAndLeavesTheSpeed) {
  BattleViewFixture f;
  f.playback->OnPlaySpeedModified(3);
  f.playback->OnDebugNoVisuals();
  GameUtils::PlaySound(SoundId::CHARACTER_DEATH);
  EXPECT_TRUE(f.slots.audio.calls.empty());

  f.playback->OnDebugNoVisuals();
  GameUtils::PlaySound(SoundId::CHARACTER_DEATH);
  EXPECT_EQ(f.slots.audio.calls.size(), 1u);
  EXPECT_EQ(f.playback->m_PlaySpeed, 3.0f);
}

TEST(PlaySpeed, ThePlaybackSlotIsFilledOnlyWhileThePlaybackLives) {
  BattleViewFixture f;
  EXPECT_EQ(SlotsOf(f.h.GetEngine()).fightPlayback.Get(), f.playback);
  // The cards, the scene, the HUD, the controller and the tutorial reach it
  // through this one.
  EXPECT_EQ(fight::FightPlaybackSlot(f.h.GetEngine()).Get(), f.playback);
  EXPECT_EQ(fight::CurrentFightPlayback(), f.playback);
  EXPECT_EQ(f.scene.game->FightPlayback(), f.playback);
  // From here on f.playback points at a destroyed component, so the checks below compare with null
  // only.
  f.h->Destroy(f.playback->GetObject());
  f.h.Step();
  EXPECT_EQ(SlotsOf(f.h.GetEngine()).fightPlayback.Get(), nullptr);
  EXPECT_EQ(fight::FightPlaybackSlot(f.h.GetEngine()).Get(), nullptr);
  EXPECT_EQ(fight::CurrentFightPlayback(), nullptr);
}

}  // namespace

}  // namespace fight
