// `CharacterTimelineController`: on a character view, plays a short camera
// timeline around the character while it performs a skill with a camera
// effect, stretched to last as long as the skill's animation and following
// the play speed. Its cameras follow and look at the character's root.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "content/defs/skill_def.h"
#include "core/scene/character_view_links.h"
#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

namespace engine {
class CameraBrain;
class Object;
class TimelinePlayer;
class VirtualCamera;
}  // namespace engine

namespace fight {

class CharacterTimelineController : public engine::Component, public CharacterTimelineLink {
 public:
  using CharacterTimelineType = CameraEffectType;

  CharacterTimelineController() = default;
  CharacterTimelineController(const CharacterTimelineController&) = default;

  engine::Ref<engine::CameraBrain> m_MainCameraBrain;
  engine::Ref<engine::Object> m_CharacterRoot;
  engine::Ref<engine::Object> m_CameraHolder;
  engine::Ref<engine::TimelinePlayer> m_Director;
  std::vector<engine::Ref<engine::VirtualCamera>> m_FollowCameras;
  std::vector<engine::Ref<engine::VirtualCamera>> m_AimCameras;
  std::map<CharacterTimelineType, std::shared_ptr<const engine::TimelineAsset>> m_TimelinesDictionary;
  bool m_DirectorStopped = false;

  engine::Task StartTimeline(CharacterTimelineType kind, float animationLength);
  // Seconds of the kind's timeline; 0 without one.
  double GetTimelineLength(CharacterTimelineType kind) const;
  // The timeline's speed over the play speed while it plays.
  double SpeedFactor() const { return speedFactor_; }

  void SetCharacterRoot(engine::Object* root) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task FindCameraBrain();
  double speedFactor_ = 1.0;
};

}  // namespace fight
