// An audio stand-in for toolkit tests: records like the core one and also
// journals each one-shot on "audio" by sound name, so tests can read which
// frame a sound was played in.
#pragma once

#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"

namespace ui_testing {

class JournalAudio : public core_testing::RecordingAudio {
 public:
  explicit JournalAudio(engine::Engine& engine) : engine_(engine) {}

  void PlaySound(SoundId id) override;
  using core_testing::RecordingAudio::PlaySound;

 private:
  engine::Engine& engine_;
};

}  // namespace ui_testing
