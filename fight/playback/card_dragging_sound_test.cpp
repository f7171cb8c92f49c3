// The fight's card-dragging sound as the hand plays it: one looping source,
// silent until a card is dragged, audible while the dragged card swings and
// silent again once it is dropped, and silent throughout with the master
// volume off.
#include "fight/playback/card_dragging_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/settings/setting_id.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "engine/audio/audio.h"
#include "engine/testing/the.h"
#include "fight/cards/skill_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/testing/hand_fixture.h"

namespace fight {

namespace {

using engine::testing::The;

class CardDraggingSound : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    SlotsOf(e).settings.Fill(settings);
    VisualizationManager& playback = The(game->m_VisualizationManager);
    source = &AddCardDraggingSound(game->GetObject(), playback);
    playback.Setup();
    h.Step(2);  // the clip arrives
  }
  // The source's volume in each frame of a drag of `card` to `to`, then in
  // the frames after the drop.
  std::vector<float> Drag(const SkillHandler& card, engine::Vec2 to) {
    std::vector<float> volumes;
    const engine::Vec3 at = card.GetObject().GetTransform().Position();
    const engine::Vec2 from{at.x, at.y};
    h.PointerDown(0, from);
    h.Step();
    for (int i = 1; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8.0f;
      h.PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      h.Step();
      volumes.push_back(source->volume);
    }
    dragged = volumes;
    volumes.clear();
    h.PointerUp(0);
    for (int i = 0; i < 3; ++i) {
      h.Step();
      volumes.push_back(source->volume);
    }
    return volumes;
  }

  core_testing::RecordingSettings settings;
  engine::AudioPlayer* source = nullptr;
  std::vector<float> dragged;
};

TEST_F(CardDraggingSound, ItLoopsSilentlyAndSoundsOnlyWhileACardIsDragged) {
  settings.values[SettingId::MASTER_VOLUME] = std::int32_t{50};
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->name, CardDraggingSoundControls::kClip);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0.0f) << "silent before any drag";

  const std::vector<float> after = Drag(Deal(0, "skill_0001"), ScreenOf("foe2"));
  EXPECT_GT(*std::max_element(dragged.begin(), dragged.end()), 0.0f) << "heard while the card swings";
  for (const float volume : dragged) EXPECT_LE(volume, 1.0f);
  EXPECT_EQ(after, (std::vector<float>{0.0f, 0.0f, 0.0f})) << "silent once dropped";
  EXPECT_TRUE(source->IsPlaying()) << "the loop goes on, silent, for the next drag";

  // A new fight starts it silent whatever the last drag left.
  source->volume = 0.7f;
  The(game->m_VisualizationManager).Setup();
  EXPECT_EQ(source->volume, 0.0f);
}

TEST_F(CardDraggingSound, TheMasterVolumeOffKeepsItSilentThroughADrag) {
  settings.values[SettingId::MASTER_VOLUME] = std::int32_t{0};
  Drag(Deal(0, "skill_0001"), ScreenOf("foe2"));
  EXPECT_EQ(*std::max_element(dragged.begin(), dragged.end()), 0.0f);
}

}  // namespace

}  // namespace fight
