// `CharacterRotator`: lets the player spin a displayed character about its
// vertical axis by dragging, optionally only within a window of world yaws,
// and eases it back to the pose it had when shown. The character view calls
// `Rotate` with the frame's negated horizontal drag while the pointer drags,
// and `ReturnToOriginalRotation` in every other frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/quat.h"

class CharacterRotator : public engine::Component {
 public:
  // Yaws the window allows, both ends included.
  static constexpr float kMinBlockedYaw = 120.0f;
  static constexpr float kMaxBlockedYaw = 240.0f;

  float m_SpinSpeed = 0.5f;
  float m_SpinBackSpeed = 3.0f;
  bool m_BlockSpin = false;

  // Turns by `m_SpinSpeed` x `drag` degrees; with the window on, a turn that
  // would end outside it is undone.
  void Rotate(float drag);
  // The per-frame update eases back until the next Rotate.
  void ReturnToOriginalRotation() { m_ReturnToOriginal = true; }

  engine::Quat OriginalRotation() const { return m_OriginalRotation; }
  bool IsReturning() const { return m_ReturnToOriginal; }

  void OnEnabled() override;
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  engine::Quat m_OriginalRotation;
  bool m_ReturnToOriginal = false;
};

// The normalised linear interpolation of two rotations along the shorter
// way, `t` clamped to 0..1.
engine::Quat LerpRotation(engine::Quat from, engine::Quat to, float t);
