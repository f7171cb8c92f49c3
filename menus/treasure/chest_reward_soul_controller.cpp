/*
 * Moves an orb along a chain of path points and, when it gets to the last one, activates one item
 * of the owning chest. Setup stores the chest and item index and lays the points out; enabling the
 * component restarts the flight; each update advances it. The points' positions are read again on
 * every update, so the flight follows them wherever they are then.
 */
#include "menus/treasure/chest_reward_soul_controller.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_random.h"
#include "engine/core/object.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_item_controller.h"

namespace menus {

namespace {

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void ChestRewardSoulController::Setup(ChestController& controller, int index, engine::Vec3 start, engine::Vec3 end) {
  m_OwnerChest = &controller;
  m_ItemIndex = index;
  engine::Object* path = m_PathParent.Get();
  // The chest and index are already stored here, so a soul without a path still reveals its item
  // when its time is up.
  if (path == nullptr || path->ChildCount() == 0) return;
  const std::size_t n = path->ChildCount();
  const engine::Vec3 first = start + m_InitialOffset;
  path->Child(0).GetTransform().SetPosition(first);
  path->Child(n - 1).GetTransform().SetPosition(end);
  engine::EngineRandom& random = GetEngine().GetRandom();
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const float rx = random.Float(-m_RandomOffset.x, m_RandomOffset.x);
    const float ry = random.Float(-m_RandomOffset.y, m_RandomOffset.y);
    const float rz = random.Float(-m_RandomOffset.z, m_RandomOffset.z);
    // With five points the inner ones lie at 0.25, 0.5 and 0.75 of the way, before the random
    // shift.
    const float along = static_cast<float>(k) / static_cast<float>(n - 1);
    engine::Transform& point = path->Child(k).GetTransform();
    point.SetPosition(
        {first.x + (end.x - start.x) * along + rx, point.Position().y + ry, first.z + (end.z - start.z) * along + rz});
  }
}

void ChestRewardSoulController::OnEnabled() {
  flown_ = 0.0f;
  arrived_ = false;
}

// The soul moves along its path points at an even pace and reveals its
// item once at the last one.
void ChestRewardSoulController::OnUpdate() {
  if (arrived_) return;
  engine::Object* path = m_PathParent.Get();
  flown_ += GetEngine().GetTime().Delta();
  // A flight time of zero or less counts as already over, which also avoids dividing by it.
  const float progress = m_FlightSeconds > 0.0f ? std::min(1.0f, flown_ / m_FlightSeconds) : 1.0f;
  if (path != nullptr && path->ChildCount() > 1) {
    const float segments = static_cast<float>(path->ChildCount() - 1);
    const float at = progress * segments;
    // At progress 1 with five points, at is 4 and from is held at 3, so the orb lands exactly on
    // point 4 instead of reading past the end.
    const auto from = std::min(static_cast<std::size_t>(at), path->ChildCount() - 2);
    const engine::Vec3 a = path->Child(from).GetTransform().Position();
    const engine::Vec3 b = path->Child(from + 1).GetTransform().Position();
    if (engine::Object* orb = m_Orb.Get()) orb->GetTransform().SetPosition(Lerp(a, b, at - static_cast<float>(from)));
  }
  if (progress < 1.0f) return;
  arrived_ = true;
  OnMeetDestination();
}

void ChestRewardSoulController::OnMeetDestination() {
  ChestController* chest = m_OwnerChest.Get();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (chest == nullptr || m_ItemIndex < 0 || static_cast<std::size_t>(m_ItemIndex) >= chest->m_ChestItems.size())
    return;
  if (ChestItemController* item = chest->m_ChestItems[static_cast<std::size_t>(m_ItemIndex)].Get())
    item->ActivateItem();
}

}  // namespace menus
