/*
 * Steps a harness in fixed quarter-second frames and checks the player's state and journal entries
 * after known amounts of time. The clip lengths are multiples of the frame, so the expected times
 * come out exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/harness.h"

namespace engine {
namespace {

// Members are built in declaration order: the harness must come before the engine reference, and
// that before the player.
class Audio : public ::testing::Test {
 protected:
  Audio() { h.SetFrameTime(0.25f); }
  Harness h;
  Engine& e = h.GetEngine();
  AudioPlayer& player = e.CreateObject("Sound").Add<AudioPlayer>();
  AudioClipRef click = std::make_shared<AudioClip>(AudioClip{"click", 0.5f});
  AudioClipRef song = std::make_shared<AudioClip>(AudioClip{"song", 1.0f});
};

TEST_F(Audio, OneShotsOverlapAndLeaveThePlayStateAlone) {
  player.PlayOneShot(click);
  h.Step();
  player.PlayOneShot(click);
  EXPECT_EQ(player.OneShotCount(), 2u);
  EXPECT_FALSE(player.IsPlaying());
  // The first shot has used 0.25 + 0.25 of its 0.5 s and is dropped; the second still has 0.25 s
  // left.
  h.Step();
  EXPECT_EQ(player.OneShotCount(), 1u);
  h.Step(2);
  EXPECT_EQ(player.OneShotCount(), 0u);
  EXPECT_EQ(h.GetJournal().Count("audio", "PlayOneShot"), 2u);
}

TEST_F(Audio, NonLoopingClipStopsAtItsLengthOnUnscaledTime) {
  player.clip = song;
  player.Play();
  h.SetTimeScale(0.0f);  // sound keeps its own time
  h.Step(3);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Time(), 0.75f);
  h.Step();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(h.GetJournal().Count("audio", "Ended"), 1u);

  player.loop = true;
  player.Play();
  // Six frames make 1.5 s, which wraps once around the 1 s song to 0.5 s.
  h.Step(6);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Time(), 0.5f);
}

TEST_F(Audio, PauseHoldsTheTimeAndStopEndsEverything) {
  player.clip = song;
  player.Play();
  h.Step();
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  // Two seconds pass here, enough to end the song had its time not been held.
  h.Step(8);
  player.UnPause();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Time(), 0.25f);
  player.PlayOneShot(click);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.OneShotCount(), 0u);
}

}  // namespace
}  // namespace engine
