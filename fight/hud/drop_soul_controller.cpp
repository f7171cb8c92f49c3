/*
 * Moves a dropped chest's soul to its target frame by frame, then hands over its rarity. `SetUp`
 * must run first: until it starts the clock, `OnUpdate` does nothing. `Arrive` ends the flight and
 * destroys the object.
 */
#include "fight/hud/drop_soul_controller.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/hud/soul_drop_target.h"

namespace fight {

void DropSoulController::SetUp(engine::Vec3 target, Raid::RarityType rarity) {
  m_TargetPosition = target;
  m_BasePosition = GetObject().GetTransform().Position();
  m_Rarity = rarity;
  m_TimeLeft = m_Duration;
  m_IsFlying = true;
  GameUtils::PlaySound(SoundId::RAID_ITEM_FALL);
}

void DropSoulController::OnUpdate() {
  if (!m_IsFlying) return;
  const float frame = GetEngine().GetTime().Delta();
  m_TimeLeft -= frame;
  if (m_TimeLeft > 0.0f) {
    // Each frame covers the same share of the whole way: a constant speed.
    const float t = std::clamp(frame / m_TimeLeft, 0.0f, 1.0f);
    // The base stays on the straight line and the lift is added only to the shown position, so it
    // never builds up. With a duration of 1 s and frames of 0.25 s, 0.75, 0.5 and 0.25 s remain, t
    // is 1/3, 1/2 and 1, and each frame covers a third of the way.
    m_BasePosition = m_BasePosition + (m_TargetPosition - m_BasePosition) * t;
    const float progress = m_Duration > 0.0f ? (m_Duration - m_TimeLeft) / m_Duration : 1.0f;
    engine::Transform& transform = GetObject().GetTransform();
    transform.SetPosition(m_BasePosition + transform.Up() * m_MovementCurve.Evaluate(progress));
    return;
  }
  Arrive();
}

void DropSoulController::Arrive() {
  GetObject().GetTransform().SetPosition(m_TargetPosition);
  m_IsFlying = false;
  // A missing or unfitting component falls back to the handed-in target, which is then stored.
  SoulDropTarget* target = dynamic_cast<SoulDropTarget*>(m_RaidUIManager.Get());
  if (target == nullptr) {
    target = ui::kit::Seated(m_Target);
    m_RaidUIManager = dynamic_cast<engine::Component*>(target);
  }
  if (target != nullptr) {
    target->DropReachTarget(m_Rarity);
  } else {
    GameUtils::GameLog::LogError("DropSoulController: no drop target took the soul of the dropped chest");
  }
  GetEngine().Destroy(GetObject());
}

}  // namespace fight
