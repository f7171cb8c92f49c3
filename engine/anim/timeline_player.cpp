/*
 * Moves timeline players forward once per pass and turns their time into marker notifications,
 * camera overrides and animator states. The runner calls Advance on the players registered by
 * OnEnabled. Advance first sends the markers that were crossed, then drives the bound tracks, and
 * ends the play at the duration. Receivers may stop, restart or change the player while they are
 * being notified, so Advance works on copies and checks its state between markers.
 */
#include "engine/anim/timeline_player.h"

#include <algorithm>

#include "engine/anim/animation_step.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline_runner.h"
#include "engine/core/engine.h"
#include "engine/render/camera_system.h"
#include "engine/render/virtual_camera.h"

namespace engine {

TimelineRunner::TimelineRunner(Engine& engine) : engine_(engine) {
  engine.Facility<AnimationStep>().SetStage(AnimationStage::Timelines, [this] {
    const float delta = engine_.GetTime().Delta();
    players_.ForEach([&](TimelinePlayer& p) { RunGuarded(engine_, "timeline", [&] { p.Advance(delta); }); });
  });
}

TimelinePlayer::TimelinePlayer(const TimelinePlayer& other)
    : Component(other), bindings_(other.bindings_), speed_(other.speed_) {
  // Goes through SetAsset because the marker list must be built from the asset; the copy is still
  // stopped, so nothing is raised.
  SetAsset(other.asset_);
}

void TimelinePlayer::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
  // Stopping comes first, while the old asset is still set, so the log entry and the listeners of
  // `stopped` see that one.
  if (state_ != State::Stopped) Stop();
  asset_ = std::move(asset);
  markers_.clear();
  time_ = 0.0;
  if (!asset_) return;
  for (const TimelineTrack& track : asset_->tracks) {
    for (const auto& m : track.markers) {
      // The raw pointer stays valid as long as the asset is held; null markers are left out.
      if (m) markers_.push_back(Placed{m->time, m.get()});
    }
  }
  // Stable, so markers with equal times go out in track order.
  std::stable_sort(markers_.begin(), markers_.end(), [](const Placed& a, const Placed& b) { return a.time < b.time; });
}

double TimelinePlayer::Duration() const { return asset_ ? asset_->duration : 0.0; }

void TimelinePlayer::Play() {
  if (!asset_ || state_ == State::Playing) return;
  // Resuming from a pause skips this block, so emit-once markers already sent stay sent. A new
  // play starts from the current time: after SetTime(2), startTime_ is 2.
  if (state_ == State::Stopped) {
    sentOnce_.clear();
    firstPass_ = true;
    startTime_ = time_;
    ++plays_;
    GetEngine().GetJournal().Info("timeline", "Played", {{"object", GetObject().Name()}, {"asset", asset_->name}});
  }
  state_ = State::Playing;
}

void TimelinePlayer::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void TimelinePlayer::Stop() {
  if (state_ == State::Stopped) return;
  End();
}

// Shared by Stop and by reaching the duration. The state and time are reset before `stopped` is
// raised, so a listener finds a stopped player and can call Play at once.
void TimelinePlayer::End() {
  state_ = State::Stopped;
  time_ = 0.0;
  ReleaseOutputs();
  if (IsCreated()) {
    GetEngine().GetJournal().Info("timeline", "Stopped",
                                  {{"object", GetObject().Name()}, {"asset", asset_ ? asset_->name : std::string()}});
  }
  stopped.Invoke(*this);
}

// The next pass counts from here, so during a running play a marker exactly at the new time is not
// sent. Without an asset the time stays 0.
void TimelinePlayer::SetTime(double seconds) { time_ = std::clamp(seconds, 0.0, Duration()); }

void TimelinePlayer::Bind(std::string_view trackName, Component* target) {
  for (Binding& b : bindings_) {
    if (b.track == trackName) {
      b.target = target;
      return;
    }
  }
  // The kind is a filler: it is compared only for bindings without a track name.
  bindings_.push_back(Binding{std::string(trackName), TrackKind::Marker, target});
}

void TimelinePlayer::BindKind(TrackKind kind, Component* target) {
  for (Binding& b : bindings_) {
    if (b.track.empty() && b.kind == kind) {
      b.target = target;
      return;
    }
  }
  bindings_.push_back(Binding{std::string(), kind, target});
}

Component* TimelinePlayer::BindingOf(const TimelineTrack& track) const {
  for (const Binding& b : bindings_) {
    // A named binding ends the search even when its target is null, so binding a track to null
    // switches it off despite a binding by kind.
    if (!b.track.empty() && b.track == track.name) return b.target.Get();
  }
  for (const Binding& b : bindings_) {
    if (b.track.empty() && b.kind == track.kind) return b.target.Get();
  }
  return nullptr;
}

void TimelinePlayer::Send(const TimelineMarker& marker) {
  if (marker.EmitOnce()) {
    if (std::find(sentOnce_.begin(), sentOnce_.end(), &marker) != sentOnce_.end()) return;
    // Recorded before the receivers run, so the marker cannot be sent twice if one of them leads
    // back here.
    sentOnce_.push_back(&marker);
  }
  Object& object = GetObject();
  // The count is read again on each turn, as a receiver may add or remove components.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.ComponentAt(i);
    auto* receiver = dynamic_cast<TimelineReceiver*>(&c);
    if (receiver == nullptr || !c.IsActiveAndEnabled()) continue;
    RunGuarded(GetEngine(), "OnNotify", [&] { receiver->OnNotify(marker); });
  }
}

void TimelinePlayer::Advance(float delta) {
  if (state_ != State::Playing || !asset_) return;
  const double before = time_;
  const double duration = Duration();
  time_ = std::min(time_ + static_cast<double>(delta) * speed_, duration);
  const bool first = firstPass_;
  firstPass_ = false;
  const std::uint64_t play = plays_;
  // The play number tells a restart from the same play: if a receiver calls Stop and then Play,
  // the state is Playing again but plays_ has grown, and the rest of this pass is dropped.
  auto stillHere = [&] { return plays_ == play && state_ == State::Playing && IsActiveAndEnabled(); };

  // Copied: a receiver may change the asset.
  const std::vector<Placed> markers = markers_;
  // Keeps the markers alive for the copied pointers if a receiver sets another asset.
  const std::shared_ptr<const TimelineAsset> keep = asset_;
  if (first) {
    for (const Placed& m : markers) {
      if (m.time >= startTime_ || !stillHere()) break;
      if (m.marker->Retroactive()) Send(*m.marker);
    }
  }
  for (const Placed& m : markers) {
    if (!stillHere()) return;
    if (m.time > time_) break;
    // With a step from 1.0 to 1.5, a marker at 1.5 goes out now and one at 1.0 went out in the
    // pass before. Only the first pass includes its starting time.
    if (m.time > before || (first && m.time == before)) Send(*m.marker);
  }
  if (!stillHere()) return;
  // On the first pass -1 makes a clip starting at 0 count as just begun, and also one already
  // under way at the start time.
  DriveTracks(first ? -1.0 : before);
  if (time_ >= duration) End();
}

void TimelinePlayer::DriveTracks(double before) {
  for (const TimelineTrack& track : asset_->tracks) {
    if (track.kind == TrackKind::Marker) continue;
    Component* target = BindingOf(track);
    if (target == nullptr) continue;
    const TimelineClip* current = nullptr;
    for (const TimelineClip& clip : track.clips) {
      // A clip's end is not part of it, so back-to-back clips don't overlap. If clips do overlap,
      // the last one in the list wins.
      if (clip.start <= time_ && time_ < clip.start + clip.duration) current = &clip;
    }
    if (track.kind == TrackKind::Camera) {
      if (auto* brain = dynamic_cast<CameraBrain*>(target)) {
        VirtualCamera* shown =
            current != nullptr ? GetEngine().Facility<CameraSystem>().FindVirtualCamera(current->name) : nullptr;
        // Set again in each pass; a gap between clips or an unknown camera name gives the choice
        // back to the brain.
        if (shown != nullptr) {
          brain->SetOverride(this, shown);
        } else {
          brain->ClearOverride(this);
        }
      }
      continue;
    }
    // An animation clip plays its state when it begins.
    if (current != nullptr && current->start > before) {
      if (auto* animator = dynamic_cast<Animator*>(target)) animator->Play(current->name);
    }
  }
}

void TimelinePlayer::ReleaseOutputs() {
  for (const Binding& b : bindings_) {
    if (auto* brain = dynamic_cast<CameraBrain*>(b.target.Get())) brain->ClearOverride(this);
  }
}

void TimelinePlayer::OnEnabled() { GetEngine().Facility<TimelineRunner>().Add(*this); }

void TimelinePlayer::OnDisabled() {
  GetEngine().Facility<TimelineRunner>().Remove(*this);
  // Enabling the component again does not resume the play; Play must be called, and it goes on
  // from the kept time.
  if (state_ == State::Playing) state_ = State::Paused;
}

}  // namespace engine
