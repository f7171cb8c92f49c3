/*
 * Keeps a playing flag and a texture flag and journals their changes; stopping leaves the texture
 * flag set, so the texture is released by a call of its own.
 */
#include "engine/render/video_player.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

void VideoPlayer::Play() {
  if (clip.empty()) {
    GetEngine().GetJournal().Warning("video", "Play refused: no clip", {{"object", GetObject().Name()}});
    return;
  }
  playing_ = true;
  hasTargetTexture_ = true;
  GetEngine().GetJournal().Info("video", "Play", {{"clip", clip}});
}

void VideoPlayer::Stop() {
  // A repeated call ends here and adds no second journal entry.
  if (!playing_) return;
  playing_ = false;
  GetEngine().GetJournal().Info("video", "Stop", {{"clip", clip}});
}

void VideoPlayer::ReleaseTargetTexture() {
  if (!hasTargetTexture_) return;
  hasTargetTexture_ = false;
  GetEngine().GetJournal().Info("video", "ReleaseTargetTexture", {{"clip", clip}});
}

}  // namespace engine
