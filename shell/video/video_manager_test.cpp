// Stopping a video: the player stops, the canvases go back to 11 and 10,
// the container hides, the texture is freed, the soft block lifts and the
// volumes are applied again.
#include "shell/video/video_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/core/harness.h"
#include "engine/render/video_player.h"
#include "engine/ui/canvas.h"
#include "shell/audio/audio_manager.h"
#include "shell/input/input_manager.h"

namespace shell {
namespace {

// VideoManager has no method that starts a video, so the test puts the playing state together by
// hand and then checks that StopVideo undoes it.
TEST(VideoManager, StoppingAVideoPutsEverythingBack) {
  engine::Harness harness;
  engine::Object& root = harness->CreateObject("root");
  auto& input = root.Add<InputManager>();
  auto& audio = root.Add<AudioManager>();
  engine::Mixer mixer("Main", &harness.GetJournal());
  // The last check expects a single parameter write, and this is the one parameter the mixer
  // exposes.
  mixer.ExposeParameter("MASTER_VOLUME");
  audio.m_MainAudioMixer = &mixer;
  engine::Object& container = harness->CreateObject("container");
  auto& player = container.Add<engine::VideoPlayer>();
  player.clip = "cinematic_intro";
  auto& videoCanvas = harness->CreateObject("video canvas").Add<engine::Canvas>();
  auto& alwaysVisible = harness->CreateObject("always visible").Add<engine::Canvas>();
  auto& video = root.Add<VideoManager>();
  video.m_ContainerVideo = engine::Ref<engine::Object>(&container);
  video.m_VideoPlayer = engine::Ref<engine::VideoPlayer>(&player);
  video.m_CanvasVideo = engine::Ref<engine::Canvas>(&videoCanvas);
  video.m_CanvasAlwaysVisible = engine::Ref<engine::Canvas>(&alwaysVisible);
  // The first frame runs OnStart, which hides the container through m_ContainerVideo, so the
  // references have to be set before it.
  ASSERT_TRUE(harness.Step());
  EXPECT_FALSE(container.ActiveSelf());
  // The test adds no settings manager, so OnStart falls back to false.
  EXPECT_FALSE(video.m_ShowCinematics);

  container.SetActive(true);
  player.Play();
  input.BlockInput(true);
  // Drops what start-up wrote to the journal; otherwise volume writes from the first frame could
  // add to the count below.
  harness.GetJournal().Clear();
  video.StopVideo();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.HasTargetTexture());
  EXPECT_EQ(videoCanvas.OwnSortingOrder(), 11);
  EXPECT_EQ(alwaysVisible.OwnSortingOrder(), 10);
  EXPECT_FALSE(container.ActiveSelf());
  EXPECT_TRUE(input.CanProcessInput());
  // Counts the writes since the journal was cleared, which shows that EnableAudio reached the
  // mixer.
  EXPECT_EQ(harness.GetJournal().Count("audio", "Mixer parameter set"), 1u);
}

}  // namespace
}  // namespace shell
