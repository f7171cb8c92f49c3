// `RadioButtonHandler`: one button of a radio group. It keeps its selected
// state and sprite, deselects its sisters when selected and, when clicked,
// asks its widget to store the new value; a disabled option refuses the
// click with the invalid-action banner.
#pragma once

#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_slots.h"

namespace menus {

class RadioButtonHandler;
class SettingsRadioButton;

// The handles of `RadioButtonHandler` its layout binds, in one value the
// compiler copies.
struct RadioButtonRefs : ui::kit::Refs<RadioButtonRefs> {
  engine::Ref<SettingsRadioButton> m_SettingsRadioButton;
  std::vector<engine::Ref<RadioButtonHandler>> m_OtherRadioButtons;
  engine::Ref<engine::Image> m_ButtonImage;
  engine::Ref<engine::Label> m_ButtonText;
};

// What a radio button uses of the rest of the game, handed in by the
// options screen's layout.
struct RadioButtonServices : ui::kit::Services<RadioButtonServices> {
  // The persistent UI's invalid-action banner a disabled option shows.
  Slot<ui::InvalidActionBannerSlot>* m_Banner = nullptr;
};

class RadioButtonHandler : public engine::Component,
                           public engine::PointerClickHandler,
                           public RadioButtonRefs,
                           public RadioButtonServices {
 public:
  static constexpr float kRefusalSeconds = 2.5f;

  explicit RadioButtonHandler(const RadioButtonServices& services = {}) : RadioButtonServices(services) {}
  RadioButtonHandler(const RadioButtonHandler&) = default;

  engine::SpritePtr m_SelectedSprite;
  engine::SpritePtr m_UnselectedSprite;
  bool m_Disable = false;
  bool m_IsSelected = false;

  // Nothing when the state is already `selected`; selecting deselects the
  // sisters. Stores nothing.
  void Select(bool selected);
  bool IsSelected() const { return m_IsSelected; }

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus
