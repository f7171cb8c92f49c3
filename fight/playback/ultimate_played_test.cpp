// The ultimate-played banner of the client's own fight scene: an ultimate
// played with visuals shows it (with its sound), holds the tint while the
// skill plays and hides both at the end; without visuals, or on a skipped
// turn, nothing shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/sound_id.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_screen.h"
#include "fight/playback/ultimate_played_layout.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/testing/playback_scene.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "ui/kit/layout_kit.h"
#include "ui/testing/screen_driver.h"

namespace fight {

namespace {

using fight_testing::PlaybackScene;
using Raid::SimulationType;
using Raid::SimulatorState;

// At 0.01 s a frame, the 0.2 s fades take about twenty steps, so the loop below sees values
// between the two ends.
constexpr float kFrame = 0.01f;

// The reference points into the snapshot's own character and is valid only while that snapshot
// keeps it. A stage without a hero throws, which fails the test at its cause.
const Raid::Character& FirstHero(const Raid::SimulatorStateSnapshot& shown) {
  for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
    if (character->m_IsPlayer) return *character;
  }
  throw std::logic_error("the shown stage has no hero");
}

// Searches hand, deck, discard and skills in that order for the first card with a definition. The
// ultimate flag goes on a clone, so the hero's own card stays as it was.
Raid::SkillPtr AnUltimateOf(const Raid::Character& hero) {
  for (const Raid::SkillList* cards : {&hero.m_Hand, &hero.m_Deck, &hero.m_Discard, &hero.m_Skills}) {
    for (const Raid::SkillPtr& card : *cards) {
      if (card == nullptr || !card->m_SkillDefId) continue;
      Raid::SkillPtr ultimate = card->ClonePtr();
      ultimate->m_IsUltimate = true;
      return ultimate;
    }
  }
  throw std::logic_error("the hero holds no card");
}

// Compares whole strings, so a sound whose number merely begins with the same digits is not
// counted.
std::size_t Count(const std::vector<std::string>& calls, const std::string& call) {
  std::size_t count = 0;
  for (const std::string& made : calls) {
    if (made == call) ++count;
  }
  return count;
}

TEST(UltimatePlayed, AnUltimateShowsTheBannerThenTheTintAndHidesBothAtTheEnd) {
  const struct {
    const char* name;
    bool visuals;
    bool skipped;
    bool banner;
  } cases[] = {
      {"an ultimate played", true, false, true},
      {"without visuals", false, false, false},
      {"on a skipped turn", true, true, false},
  };
  for (const auto& c : cases) {
    // Each case gets its own scene, so the recorded sound calls and the banner's state start
    // fresh.
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = !c.visuals;
    UltimateVisualizationHandler& handler = PlaybackScene::Required(s.playback->m_UltimateVisualizationHandler.Get());
    const engine::Object& banner = PlaybackScene::Required(handler.m_ContainerUltimatePlayed.Get());
    const engine::UiGroup& tint = PlaybackScene::Required(handler.m_YellowEffect.Get());
    const engine::UiGroup& fade = PlaybackScene::Required(handler.m_CanvasGroupUltimate.Get());
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::PLAY_SKILL);
    // The skill, the active character and the skipped flag are put on the shown snapshot before
    // PlaySkill() starts, so the task finds them from its first step.
    shown.m_SkillToPlay = AnUltimateOf(FirstHero(shown));
    shown.SetActiveCharacter(shown.m_StageCharacters.front());
    shown.m_TurnIsSkipped = c.skipped;

    engine::TaskHandle skill = engine::StartTask(*s.playback, s.playback->PlaySkill());
    float bannerSeconds = 0.0f;
    float tintSeconds = 0.0f;
    bool pictured = false;
    // The limit of 20 simulated seconds, about 2000 steps, stops a playback that never ends from
    // hanging the run; the assertion after the loop then reports it.
    for (float elapsed = 0.0f; skill.IsRunning() && elapsed < 20.0f; elapsed += kFrame) {
      s.h.Step();
      // Both conditions are needed: an active banner at alpha 0 is invisible, and so is an opaque
      // one under an inactive parent.
      if (banner.ActiveInTree() && fade.GetAlpha() > 0.0f) bannerSeconds += kFrame;
      // Exact equality works because the last step of the fade clamps its progress to 1 and so
      // writes exactly 1.
      if (tint.GetAlpha() == 1.0f) tintSeconds += kFrame;
      if (!pictured && c.banner && fade.GetAlpha() == 1.0f) {
        ui_testing::ScreenDriver(s.h).Snapshot("ultimate_played");
        pictured = true;
      }
    }
    ASSERT_FALSE(skill.IsRunning()) << c.name;
    EXPECT_EQ(Count(s.slots.audio.calls, "PlaySound " + std::to_string(static_cast<int>(SoundId::ULTIMATE_PLAYED))),
              c.banner ? 1u : 0u)
        << c.name;
    // The fade in (0.2 s) and the hold (1.5 s) already make 1.7 s. The outro's 0.3 s comes on top,
    // which leaves room for frame rounding.
    if (c.banner) {
      // The fade in, the hold and the outro, at the least.
      EXPECT_GE(bannerSeconds, 1.7f) << c.name;
    } else {
      // The sum is exactly 0 unless a single frame showed the banner, so even a flicker fails.
      EXPECT_EQ(bannerSeconds, 0.0f) << c.name;
      EXPECT_EQ(tintSeconds, 0.0f) << c.name;
    }
    // The end state is the same for all three cases: container off, tint at 0 and no animation
    // pending.
    EXPECT_FALSE(banner.ActiveSelf()) << c.name;
    EXPECT_EQ(tint.GetAlpha(), 0.0f) << c.name;
    EXPECT_FALSE(handler.m_Animating) << c.name;
  }
}

// A press anywhere on the screen goes to the fight screen under the banner
// and its tint, shown or not: a tint that took presses kept the ready
// button and the mulligan cards from ever being pressed.
TEST(UltimatePlayed, TheBannerTakesNoPress) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  UltimateVisualizationHandler& handler = PlaybackScene::Required(s.playback->m_UltimateVisualizationHandler.Get());
  // The handler sits on the root of the built tree, so the tint, the banner and the interrupt
  // marker all count as part of it.
  const engine::Object& root = handler.GetObject();
  for (const bool shown : {false, true}) {
    // The state is set directly rather than played, which covers banner and tint fully opaque at
    // the same moment.
    PlaybackScene::Required(handler.m_ContainerUltimatePlayed.Get()).SetActive(shown);
    PlaybackScene::Required(handler.m_CanvasGroupUltimate.Get()).SetAlpha(shown ? 1.0f : 0.0f);
    PlaybackScene::Required(handler.m_YellowEffect.Get()).SetAlpha(shown ? 1.0f : 0.0f);
    s.h.Step();
    for (const engine::Vec2 point : {engine::Vec2{960.0f, 540.0f}, engine::Vec2{1700.0f, 120.0f}}) {
      for (const engine::GraphicHit& hit : s.h->Facility<engine::UiScreen>().HitTest(point)) {
        bool inBanner = false;
        // Climbs from the hit object to the top, so a hit on a child at any depth is traced back
        // to the banner's root.
        for (const engine::Object* up = hit.object; up != nullptr && !inBanner; up = up->Parent()) {
          inBanner = up == &root;
        }
        EXPECT_FALSE(inBanner) << (shown ? "shown: " : "hidden: ") << ui::kit::PathOf(*hit.object);
      }
    }
  }
}

}  // namespace

}  // namespace fight
