/*
 * Forwards pointer enter and exit to the callbacks while hovering is allowed: outside gameplay at
 * all times, and in gameplay only when a fight controller is present and no skill is being
 * dragged.
 */
#include "ui/toolkit/on_hover_behaviour.h"

#include "core/utils/scene_checks.h"
#include "ui/toolkit/toolkit_slots.h"

bool OnHoverBehaviour::HoverAllowed() {
  if (!GameUtils::IsGameplaySceneLoaded()) return true;
  ToolkitSlots* slots = CurrentToolkitSlots();
  const FightController* fight = slots != nullptr ? slots->fight.Get() : nullptr;
  return fight != nullptr && !fight->IsDraggingSkill();
}

void OnHoverBehaviour::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (HoverAllowed()) m_EnterCallback.Invoke();
}

void OnHoverBehaviour::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (HoverAllowed()) m_ExitCallback.Invoke();
}
