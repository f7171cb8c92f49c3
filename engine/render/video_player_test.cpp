// The recorded video player: play needs a clip, stop and the texture's
// release are journalled once each.
#include "engine/render/video_player.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(VideoPlayer, RecordsPlaysStopsAndTheTexturesRelease) {
  Harness h;
  VideoPlayer& player = h->CreateObject("video").Add<VideoPlayer>();
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(h.GetJournal().Count("video", "Play refused: no clip"), 1u);
  player.clip = "cinematic_intro";
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(player.HasTargetTexture());
  player.Stop();
  player.Stop();
  player.ReleaseTargetTexture();
  player.ReleaseTargetTexture();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.HasTargetTexture());
  EXPECT_EQ(h.GetJournal().Count("video", "Stop"), 1u);
  EXPECT_EQ(h.GetJournal().Count("video", "ReleaseTargetTexture"), 1u);
}

}  // namespace
}  // namespace engine
