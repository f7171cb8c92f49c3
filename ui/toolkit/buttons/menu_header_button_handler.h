// `MenuHeaderButtonHandler`: the header's own effects on a section button
// of the menus: a grey icon while the section cannot be opened, the
// animator state of the selected section and the tutorial highlight.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/buttons/button_visual_state.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace ui {

// The handles of `MenuHeaderButtonHandler` its layout binds, in one value the
// compiler copies.
struct MenuHeaderButtonRefs : ui::kit::Refs<MenuHeaderButtonRefs> {
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<ButtonVisuals> m_ButtonVisuals;
  engine::Ref<engine::Image> m_Icon;
};

class MenuHeaderButtonHandler : public engine::Component, public MenuHeaderButtonRefs {
 public:
  // Greys the icon out while the section cannot be opened; the button stays
  // clickable.
  void SetActive(bool active);
  void SetButtonSelected(bool selected);
  void SetTutorialHighlightActive(bool active);
  void ChangeSelectedState(ButtonVisualState state);
  engine::RectNode* GetRectTransform() const;
  void SetInteractuable(bool interactable);

 private:
  bool Require(bool set, const char* field) const;
};

}  // namespace ui
