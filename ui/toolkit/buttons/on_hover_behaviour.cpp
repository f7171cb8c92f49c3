#include "ui/toolkit/buttons/on_hover_behaviour.h"

#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "ui/tooltips/fight_views.h"

namespace ui {

bool OnHoverBehaviour::HoverAllowed() {
  if (!GameUtils::IsGameplaySceneLoaded()) return true;
  engine::Engine* current = engine::Engine::Current();
  const ui::GameManagerView* fight = current != nullptr ? ui::GameManagerSlot(*current).Get() : nullptr;
  return fight != nullptr && !fight->IsDraggingSkill();
}

void OnHoverBehaviour::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (HoverAllowed()) m_EnterCallback.Invoke();
}

void OnHoverBehaviour::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (HoverAllowed()) m_ExitCallback.Invoke();
}

}  // namespace ui
