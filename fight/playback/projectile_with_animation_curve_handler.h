// `ProjectileWithAnimationCurveHandler`: a projectile that flies for a
// fixed flight time, its height and its world x shaped by two curves (an
// arc, a wobble). It moves itself in a task rather than by the straight
// step; a projectile that waits for the launch event measures its arc and
// speed again from where it was released.
#pragma once

#include "engine/anim/curve.h"
#include "engine/core/task.h"
#include "fight/playback/projectile_handler.h"

namespace fight {

class ProjectileWithAnimationCurveHandler : public ProjectileHandler {
 public:
  ProjectileWithAnimationCurveHandler() = default;
  ProjectileWithAnimationCurveHandler(const ProjectileWithAnimationCurveHandler&) = default;

  engine::Curve m_YCurve;
  engine::Curve m_XCurve;
  engine::Vec3 m_ArcBase{};
  float m_HeightDelta = 0.0f;
  float m_ElapsedTime = 0.0f;
  float m_ProjectileDuration = 0.0f;
  float m_PreviousXCurveValue = 0.0f;
  float m_CurrentXCurveValue = 0.0f;
  bool m_XMove = false;
  bool m_YMove = false;

  void Setup(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 offset, float projectileDuration,
             float vfxDuration, int targetIndex, std::string hitFX, std::string flashFX, bool dontMoveUntilEvent,
             bool attachToBone, engine::AudioClipRef clip, engine::Curve xCurve, engine::Curve yCurve, bool xMove,
             bool yMove);
  void SetupCommon(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 offset,
                   float projectileDuration, float vfxDuration, int targetIndex, std::string hitFX, std::string flashFX,
                   engine::Curve xCurve, engine::Curve yCurve, bool dontMoveUntilEvent, engine::AudioClipRef clip,
                   bool xMove, bool yMove);
  float GetHeightAt(float time) const;
  float ApplyXCurve(float time, float x, bool store);
  bool IsNotMovingYet() const { return !m_IsMoving; }

 private:
  engine::Task WaitForLaunchAndMove(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 offset,
                                    float vfxDuration, int targetIndex, std::string hitFX, std::string flashFX,
                                    engine::AudioClipRef clip);
  engine::Task MoveAlongCurve();
};

}  // namespace fight
