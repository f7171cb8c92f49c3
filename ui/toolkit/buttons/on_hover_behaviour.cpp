/*
 * Both pointer handlers ask `HoverAllowed` at the moment of the event and invoke their signal only
 * if it agrees.
 */
#include "ui/toolkit/buttons/on_hover_behaviour.h"

#include "core/utils/scene_checks.h"
#include "ui/tooltips/fight_views.h"

namespace ui {

// In the gameplay scene an empty fight slot blocks the events just as a drag does.
bool OnHoverBehaviour::HoverAllowed() const {
  if (!GameUtils::IsGameplaySceneLoaded()) return true;
  const GameManagerView* fight = ui::kit::Seated(m_Fight);
  return fight != nullptr && !fight->IsDraggingSkill();
}

void OnHoverBehaviour::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (HoverAllowed()) m_EnterCallback.Invoke();
}

void OnHoverBehaviour::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (HoverAllowed()) m_ExitCallback.Invoke();
}

}  // namespace ui
