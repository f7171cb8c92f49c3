/*
 * Plays a single clip by summing scaled time and sending the events each pass crosses. Enabling
 * registers the player with the runner, which then calls its advance; disabling removes it and
 * ends the play. Event handlers may stop or restart the player mid-pass, so a play counter tells
 * one play from the next.
 */
#include "engine/anim/clip_player.h"

#include <cmath>
#include <vector>

#include "engine/anim/animator_runner.h"
#include "engine/core/engine.h"

namespace engine {

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Component(other), clip(other.clip), speed(other.speed), playOnEnable(other.playOnEnable) {}

void ClipPlayer::Play() {
  playing_ = clip != nullptr;
  firstPass_ = true;
  time_ = 0.0;
  ++plays_;
  if (playing_ && IsCreated()) {
    GetEngine().GetJournal().Info("animator", "Clip played", {{"object", GetObject().Name()}, {"clip", clip->Name()}});
  }
}

void ClipPlayer::Stop() { playing_ = false; }

float ClipPlayer::Time() const {
  if (!clip || clip->Length() <= 0.0f) return 0.0f;
  if (!clip->Loop()) return static_cast<float>(std::min(time_, static_cast<double>(clip->Length())));
  return static_cast<float>(std::fmod(time_, static_cast<double>(clip->Length())));
}

void ClipPlayer::Advance(float delta) {
  if (!playing_ || !clip) return;
  const double before = time_;
  const float step = delta * speed;
  // A zero or negative speed holds the time; it does not run the clip backwards.
  if (step > 0.0f) time_ += static_cast<double>(step);
  // Only the first pass includes its start point, or an event at 0 s would be missed.
  const bool inclusive = firstPass_;
  firstPass_ = false;
  std::vector<ClipEvent> events;
  clip->CollectCrossed(before, time_, inclusive, events);
  const std::uint64_t play = plays_;
  SendClipEvents(GetObject(), events, [&] { return plays_ == play && playing_ && IsActiveAndEnabled(); });
  // If a handler restarted the clip, the counter differs and the new play is not ended by the old
  // one's pass.
  if (plays_ == play && !clip->Loop() && time_ >= static_cast<double>(clip->Length())) playing_ = false;
}

void ClipPlayer::OnEnabled() {
  GetEngine().Facility<AnimatorRunner>().Add(*this);
  if (playOnEnable) Play();
}

void ClipPlayer::OnDisabled() {
  GetEngine().Facility<AnimatorRunner>().Remove(*this);
  playing_ = false;
}

}  // namespace engine
