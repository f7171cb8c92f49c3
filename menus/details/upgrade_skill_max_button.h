// `UpgradeSkillMaxButton`: the hold-to-preview button of the skill details
// popup: while it is held the card shows itself at its top level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

namespace menus {

class PopupSkillDetailsHandler;

class UpgradeSkillMaxButton : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::PointerExitHandler {
 public:
  engine::Ref<PopupSkillDetailsHandler> m_PopupSkillDetails;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
};

}  // namespace menus
