/*
 * Hands the clip to the current audio manager, and does nothing without one.
 */
#include "ui/toolkit/animation/effect_sound_player.h"

#include "core/slots/manager_slots.h"

namespace ui {

void EffectSoundPlayer::PlayEffect(const engine::AudioClipRef& clip) {
  if (AudioPlayback* audio = FindCurrent(&ManagerSlots::audio)) audio->PlaySound(clip);
}

}  // namespace ui
