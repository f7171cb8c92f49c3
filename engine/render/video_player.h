// `VideoPlayer`: a video clip played onto a render texture, recorded rather
// than decoded: a headless engine shows nothing, so plays, stops and the
// release of the target texture go to the journal (channel "video") and
// the play state follows them.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  // The clip's address; empty: nothing to play.
  std::string clip;
  bool HasTargetTexture() const { return hasTargetTexture_; }
  bool IsPlaying() const { return playing_; }

  void Play();
  void Stop();
  // Gives the target texture's memory back; a later play makes a new one.
  void ReleaseTargetTexture();

 private:
  bool playing_ = false;
  bool hasTargetTexture_ = false;
};

}  // namespace engine
