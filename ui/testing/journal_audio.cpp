/*
 * Passes each one-shot to the recording base first, then journals its name.
 */
#include "ui/testing/journal_audio.h"

#include <string>

namespace ui_testing {

void JournalAudio::PlaySound(SoundId id) {
  core_testing::RecordingAudio::PlaySound(id);
  engine_.GetJournal().Info("audio", "PlaySound " + std::string(SoundIdName(id)));
}

}  // namespace ui_testing
