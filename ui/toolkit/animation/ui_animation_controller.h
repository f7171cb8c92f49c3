// `UIAnimationController`: an animator-driven upgrade celebration. It fires
// a start trigger, can block the UI and wait for a tap, then fires a click
// trigger; at moments chosen by the animation clips it spawns an
// element-coloured effect, shows an idle object and invokes a designer
// event.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class InputControl;

namespace ui {

struct VFXData {
  engine::Ref<engine::Object> m_VFXPrefab;  // carries a particle system
  engine::Ref<engine::Object> m_Parent;
};

// The handles of `UIAnimationController` its layout binds, in one value the
// compiler copies.
struct UIAnimationControllerRefs : ui::kit::Refs<UIAnimationControllerRefs> {
  engine::Ref<engine::Animator> m_Animator;
  std::vector<engine::Ref<engine::Object>> m_Ugradedidle;
};

// What the celebration uses of the rest of the game, handed in by the
// layout that places it.
struct UIAnimationControllerServices : ui::kit::Services<UIAnimationControllerServices> {
  // The input, blocked while the celebration waits for a tap.
  Slot<InputControl>* m_Input = nullptr;
};

class UIAnimationController : public engine::Component,
                              public UIAnimationControllerRefs,
                              public UIAnimationControllerServices {
 public:
  // The created effect is removed this long after it was spawned.
  static constexpr float kEffectSeconds = 10.0f;

  bool m_WaitForInput = false;
  std::string m_StartTrigger;
  std::string m_ClickTrigger;
  std::vector<VFXData> m_VFXData;
  engine::Event<> m_EventAction;
  Raid::Element m_Element = Raid::Element::FIRE;

  bool m_IsWaitingForInput = false;
  bool m_IsCosmetic = false;
  int m_VFXIndex = 0;

  engine::Task StartAnimation(bool isLastUpgrade, Raid::Element element, bool isCosmetic);
  // Hooks the celebration's clips call.
  void WaitForInput() { m_IsWaitingForInput = true; }
  void SetTrigger(const std::string& name);
  void TriggerAction() { m_EventAction.Invoke(); }
  void SpawnVFX();

  explicit UIAnimationController(const UIAnimationControllerServices& services = {});

 private:
  void BlockInput(bool block);
  void ShowIdle(bool shown);
  bool RequireAnimator();
};

}  // namespace ui
