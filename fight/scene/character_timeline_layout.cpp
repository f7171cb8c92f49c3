#include "fight/scene/character_timeline_layout.h"

#include <memory>
#include <string>

#include "content/defs/skill_def.h"
#include "engine/anim/timeline.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "fight/scene/character_timeline_controller.h"

namespace fight {

namespace {

// Seconds of each kind's timeline before it is stretched to the skill's
// animation.
constexpr double kShoulderCloseupSeconds = 1.5;
constexpr double kBackTrackSeconds = 2.0;

std::shared_ptr<const engine::TimelineAsset> CameraTimeline(const char* name, const char* camera, double seconds) {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = name;
  asset->duration = seconds;
  engine::TimelineTrack track;
  track.name = "Camera";
  track.kind = engine::TrackKind::Camera;
  track.clips.push_back({0.0, seconds, camera});
  asset->tracks.push_back(std::move(track));
  return asset;
}

engine::VirtualCamera& CharacterCamera(engine::Object& holder, const char* name, engine::Vec3 offset) {
  engine::Object& object = holder.GetEngine().CreateObject(name, &holder);
  engine::VirtualCamera& camera = object.Add<engine::VirtualCamera>();
  // Below the map's cameras: only the playing timeline's track shows it.
  camera.priority = 0;
  camera.followOffset = offset;
  object.GetTransform().SetLocalPosition(offset);
  return camera;
}

}  // namespace

CharacterTimelineController& BuildCharacterTimeline(engine::Object& root, engine::Object& characterRoot) {
  engine::Object& holder = root.GetEngine().CreateObject(kCharacterCameraHolder, &root);
  holder.SetActive(false);
  engine::VirtualCamera& shoulder = CharacterCamera(holder, kShoulderCloseupCamera, {0.8f, 0.6f, -1.6f});
  engine::VirtualCamera& back = CharacterCamera(holder, kBackTrackCamera, {0.0f, 2.5f, -4.0f});

  engine::TimelinePlayer& director = root.Add<engine::TimelinePlayer>();
  CharacterTimelineController& timeline = root.Add<CharacterTimelineController>();
  timeline.m_Director = &director;
  timeline.m_CameraHolder = &holder;
  timeline.m_FollowCameras = {&shoulder};
  timeline.m_AimCameras = {&shoulder, &back};
  timeline.m_TimelinesDictionary[CameraEffectType::SHOULDER_CLOSEUP] =
      CameraTimeline("SHOULDER_CLOSEUP", kShoulderCloseupCamera, kShoulderCloseupSeconds);
  timeline.m_TimelinesDictionary[CameraEffectType::BACK_TRACK] =
      CameraTimeline("BACK_TRACK", kBackTrackCamera, kBackTrackSeconds);
  timeline.m_CharacterRoot = &characterRoot;
  // Enabled once filled (a view built in a live scene enabled it at once):
  // the cameras take the character, the director's stop is heard, the
  // holder waits inactive and the main camera's brain is looked for.
  timeline.SetEnabled(false);
  timeline.SetEnabled(true);
  return timeline;
}

}  // namespace fight
