// The game's sound wrappers over the audio manager. While the gameplay scene
// is loaded and the fight's playback has its no-visuals switch on, sounds and
// voice lines are not played (loops and stops are not affected).
#pragma once

#include <vector>

#include "core/audio/sound_id.h"
#include "engine/audio/audio.h"

namespace GameUtils {

void PlaySound(SoundId id);
void PlaySound(const engine::AudioClipRef& clip);
void PlaySoundLoop(SoundId id);
void StopSoundLoop(SoundId id);
void StopSounds();
void PlayRaidMusic(bool boss);
void PlayVoiceLine(const engine::AudioClipRef& clip, bool overlap);
// One clip of `clips` picked at random (the only one when there is one),
// played over the current line when `interrupt`, else only when no line
// plays. Nothing for an empty list.
void PlayVoiceLine(const std::vector<engine::AudioClipRef>& clips, bool overlap, bool interrupt);

}  // namespace GameUtils
