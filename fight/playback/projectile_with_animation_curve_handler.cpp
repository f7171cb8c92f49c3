/*
 * Flies a projectile along two curves sampled by elapsed flight time, one step a frame in its own
 * task. Setup measures the arc through SetupCommon, then starts MoveAlongCurve, or
 * WaitForLaunchAndMove for a held projectile, which measures again on release. Height is computed
 * afresh from the arc each frame, while x adds only the change in its curve to the straight step,
 * so the previous and current x values must be updated in the loop's order. Arrival is decided by
 * time alone, not by distance.
 */
#include "fight/playback/projectile_with_animation_curve_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "fight/scene/scene_speed.h"

namespace fight {

void ProjectileWithAnimationCurveHandler::SetupCommon(SkillVisualizerManager* skillBase, engine::Object* target,
                                                      engine::Vec3 offset, float projectileDuration, float vfxDuration,
                                                      int targetIndex, std::string hitFX, std::string flashFX,
                                                      engine::Curve xCurve, engine::Curve yCurve,
                                                      bool dontMoveUntilEvent, engine::AudioClipRef clip, bool xMove,
                                                      bool yMove) {
  m_MoveEveryFrame = false;
  m_YCurve = std::move(yCurve);
  m_XCurve = std::move(xCurve);
  m_ProjectileDuration = projectileDuration;
  m_ElapsedTime = 0.0f;
  m_XMove = xMove;
  m_YMove = yMove;
  const engine::Vec3 own = GetObject().GetTransform().Position();
  // Without a target the projectile's own position is the goal, which makes the height difference
  // 0.
  const engine::Vec3 goal = target != nullptr ? target->GetTransform().Position() : own;
  m_ArcBase = {goal.x, own.y, goal.z};
  m_HeightDelta = goal.y - own.y;
  ProjectileHandler::Setup(skillBase, target, offset, projectileDuration, vfxDuration, targetIndex, std::move(hitFX),
                           std::move(flashFX), dontMoveUntilEvent, std::move(clip));
}

void ProjectileWithAnimationCurveHandler::Setup(SkillVisualizerManager* skillBase, engine::Object* target,
                                                engine::Vec3 offset, float projectileDuration, float vfxDuration,
                                                int targetIndex, std::string hitFX, std::string flashFX,
                                                bool dontMoveUntilEvent, bool /*attachToBone*/,
                                                engine::AudioClipRef clip, engine::Curve xCurve, engine::Curve yCurve,
                                                bool xMove, bool yMove) {
  m_ProjectileDuration = projectileDuration;
  // The strings, curves and clip are copied here rather than moved, because the waiting task below
  // still needs some of them.
  SetupCommon(skillBase, target, offset, projectileDuration, vfxDuration, targetIndex, hitFX, flashFX, xCurve, yCurve,
              dontMoveUntilEvent, clip, xMove, yMove);
  if (dontMoveUntilEvent) {
    engine::StartTask(*this, WaitForLaunchAndMove(skillBase, target, offset, vfxDuration, targetIndex, std::move(hitFX),
                                                  std::move(flashFX), std::move(clip)));
  } else {
    engine::StartTask(*this, MoveAlongCurve());
  }
}

engine::Task ProjectileWithAnimationCurveHandler::WaitForLaunchAndMove(SkillVisualizerManager* skillBase,
                                                                       engine::Object* target, engine::Vec3 offset,
                                                                       float vfxDuration, int targetIndex,
                                                                       std::string hitFX, std::string flashFX,
                                                                       engine::AudioClipRef clip) {
  // The wait can outlast the target, so it is held as a Ref and looked up again afterwards; a lost
  // one reaches SetupCommon as null.
  const engine::Ref<engine::Object> targetRef(target);
  co_await engine::Until([this] { return !IsNotMovingYet(); });
  // Measured again from where it was released; still waiting, so it does
  // not launch a second time.
  SetupCommon(skillBase, targetRef.Get(), offset, m_ProjectileDuration, vfxDuration, targetIndex, std::move(hitFX),
              std::move(flashFX), m_XCurve, m_YCurve, true, std::move(clip), m_XMove, m_YMove);
  engine::StartTask(*this, MoveAlongCurve());
}

// Adds the curve to a straight climb from the start height to the target's. With a base of 1, a
// difference of 2 and a curve value of 0.8 halfway, the height is 1 + 0.8 + 1 = 2.8. A duration of
// 0 or less counts as the end of the flight, which also avoids the division.
float ProjectileWithAnimationCurveHandler::GetHeightAt(float time) const {
  const float u = m_ProjectileDuration > 0.0f ? std::clamp(time / m_ProjectileDuration, 0.0f, 1.0f) : 1.0f;
  return m_ArcBase.y + m_YCurve.Evaluate(u) + u * m_HeightDelta;
}

// Returns x moved by the change in the curve since the last applied value: from 0.2 to 0.5 it adds
// 0.3. With store false it is a pure look ahead and leaves the state alone.
float ProjectileWithAnimationCurveHandler::ApplyXCurve(float time, float x, bool store) {
  const float u = m_ProjectileDuration > 0.0f ? std::clamp(time / m_ProjectileDuration, 0.0f, 1.0f) : 1.0f;
  const float v = m_XCurve.Evaluate(u);
  if (store) m_CurrentXCurveValue = v;
  return x + v - m_PreviousXCurveValue;
}

engine::Task ProjectileWithAnimationCurveHandler::MoveAlongCurve() {
  while (true) {
    // A duration of 0 arrives on the first pass, without moving. The -1 asks for destruction after
    // the effect duration.
    if (m_ElapsedTime >= m_ProjectileDuration) {
      ProjectileHandler::OnTargetReached(-1.0f);
      co_return;
    }
    const float dt = fight::SceneSpeed(GetEngine()) * GetEngine().GetTime().Delta();
    engine::Transform& transform = GetObject().GetTransform();
    const engine::Vec3 p = transform.Position();
    const float s = dt * m_Speed;
    float x = p.x + m_Direction.x * s;
    if (m_XMove) x = ApplyXCurve(m_ElapsedTime, x, true);
    const float height = m_YMove ? GetHeightAt(m_ElapsedTime) : p.y + m_Direction.y * s;
    const float z = p.z + m_Direction.z * s;
    transform.SetPosition({x, height, z});
    // Must follow the move and precede the look ahead, which would otherwise count this frame's
    // change in x twice.
    m_PreviousXCurveValue = m_CurrentXCurveValue;
    const engine::Vec3 q = transform.Position();
    const float aheadX = m_XMove ? ApplyXCurve(m_ElapsedTime + dt, q.x + m_Direction.x * m_Speed * dt, false) : q.x;
    const float aheadY = m_YMove ? GetHeightAt(m_ElapsedTime + dt) : q.y;
    const engine::Vec3 ahead{aheadX, aheadY, q.z + m_Direction.z * m_Speed * dt};
    const engine::Vec3 look = ahead - q;
    // A zero vector gives no direction, so the last rotation stays, for example when the scene
    // speed is 0.
    if (look.x != 0.0f || look.y != 0.0f || look.z != 0.0f) transform.SetRotation(engine::Quat::LookRotation(look));
    m_ElapsedTime += dt;
    co_await engine::NextFrame();
  }
}

}  // namespace fight
