/*
 * Runs the celebration as a task that works together with calls made by the animation clips.
 * StartAnimation stores the element and the cosmetic flag, fires the start trigger and, if
 * configured to wait, resumes after WaitForInput and a later press. SpawnVFX reads the stored
 * values, so StartAnimation has to run before the clip reaches its spawn moment. m_VFXIndex ties
 * an effect to the idle object of the same index.
 */
#include "ui/toolkit/animation/ui_animation_controller.h"

#include "core/slots/input_control.h"
#include "core/utils/hierarchy.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/render/particle.h"

namespace ui {

UIAnimationController::UIAnimationController(const UIAnimationControllerServices& services)
    : UIAnimationControllerServices(services) {
  RegisterCall("WaitForInput", &UIAnimationController::WaitForInput);
  RegisterCall("TriggerAction", &UIAnimationController::TriggerAction);
  RegisterCall("SpawnVFX", &UIAnimationController::SpawnVFX);
}

bool UIAnimationController::RequireAnimator() {
  if (m_Animator.Get() != nullptr) return true;
  GetEngine().GetJournal().Error("ui", "UIAnimationController: m_Animator is not set",
                                 {{"path", GameUtils::GetHierarchyPath(GetObject())}});
  return false;
}

void UIAnimationController::BlockInput(bool block) {
  InputControl* input = ui::kit::Seated(m_Input);
  if (input == nullptr) {
    // As core words a manager a caller misses.
    GetEngine().GetJournal().Warning("core", "No input manager for UIAnimationController",
                                     {{"manager", "input manager"}, {"caller", "UIAnimationController"}});
    return;
  }
  input->BlockInput(block);
}

engine::Task UIAnimationController::StartAnimation(bool isLastUpgrade, Raid::Element element, bool isCosmetic) {
  m_IsCosmetic = isCosmetic;
  m_Element = element;
  if (m_WaitForInput) BlockInput(true);
  // The bool goes in before the trigger, so a transition the trigger starts can already read it.
  if (RequireAnimator()) m_Animator.Get()->SetBool("lastUpgrade", isLastUpgrade);
  SetTrigger(m_StartTrigger);
  if (!m_WaitForInput) co_return;
  // Presses are not looked at until the clip has called WaitForInput, so an early tap cannot skip
  // the start animation.
  co_await engine::Until([this] { return m_IsWaitingForInput; });
  // The devices are read directly, so the UI block does not hide the tap.
  while (!GameUtils::WasAnyInputPressedThisFrame()) co_await engine::NextFrame();
  SetTrigger(m_ClickTrigger);
  // Reset for the next run; left true, the next StartAnimation would accept a press before its
  // clip asked for one.
  m_IsWaitingForInput = false;
  BlockInput(false);
}

void UIAnimationController::ShowIdle(bool shown) {
  if (m_IsCosmetic || m_VFXIndex < 0) return;
  const auto index = static_cast<std::size_t>(m_VFXIndex);
  if (index >= m_Ugradedidle.size()) return;
  if (engine::Object* idle = m_Ugradedidle[index].Get()) idle->SetActive(shown);
}

void UIAnimationController::SetTrigger(const std::string& name) {
  ShowIdle(false);
  if (RequireAnimator()) m_Animator.Get()->SetTrigger(name);
}

void UIAnimationController::SpawnVFX() {
  int index = m_VFXIndex;
  switch (m_Element) {
    case Raid::Element::FIRE:
      index = 0;
      break;
    case Raid::Element::NATURE:
      index = 1;
      break;
    case Raid::Element::WATER:
      index = 2;
      break;
    default:
      break;  // the previous effect's index
  }
  // Applied after the switch so that it wins over the element: a cosmetic WATER upgrade uses 0,
  // not 2.
  if (m_IsCosmetic) index = 0;
  // Stored before the prefab is looked up, so an element the switch does not name reuses this
  // index next time even if this spawn finds no prefab.
  m_VFXIndex = index;
  const auto slot = static_cast<std::size_t>(index);
  const engine::Object* prefab = slot < m_VFXData.size() ? m_VFXData[slot].m_VFXPrefab.Get() : nullptr;
  if (prefab == nullptr) {
    GetEngine().GetJournal().Error("ui", "UIAnimationController: m_VFXData has no effect at " + std::to_string(index),
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  engine::Object& effect = GetEngine().Instantiate(*prefab, m_VFXData[slot].m_Parent.Get());
  // A prefab may be kept inactive, so the copy is activated before its particles are played.
  effect.SetActive(true);
  if (auto* particles = effect.Get<engine::ParticleSystem>()) particles->Play();
  ShowIdle(true);
  GetEngine().Destroy(effect, kEffectSeconds);
}

}  // namespace ui
