// `ToolkitLinks`: the toolkit's popup-stack and timed-input-block slots as
// the running client fills them: the popup stack is the popups manager's,
// the timed block the shell's input manager's. It lives on the persistent
// root beside them and fills the slots while it lives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/toolkit/toolkit_slots.h"

namespace shell {
class InputManager;
}

namespace ui {

class PopupsManager;

class ToolkitLinks : public engine::Component, public PopupStack, public TimedInputBlock {
 public:
  engine::Ref<PopupsManager> m_PopupsManager;
  engine::Ref<shell::InputManager> m_InputManager;

  void OnCreate() override;
  void OnDestroyed() override;

  // With no popups manager no popup is shown, and closing closes nothing.
  bool IsAnyPopupShown() const override;
  bool CloseLastShownPopup() override;
  void BlockInputDuringSeconds(float seconds) override;
};

}  // namespace ui
