// `ButtonSettingsHandler`: a menu button of the settings screens with a
// selected look, usable only while its feature exists and the player is
// signed in or the feature needs no account.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"

namespace menus {

class OptionsHandler;

// The handles of `ButtonSettingsHandler` its layout binds, in one value the
// compiler copies.
struct ButtonSettingsRefs : ui::kit::Refs<ButtonSettingsRefs> {
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::Object> m_Panel;
  engine::Ref<OptionsHandler> m_OptionsMenu;

  // Only the button that opens a panel of the options menu has these; the others
  // act by themselves.
  static constexpr std::array kOptional{std::string_view("m_Panel"), std::string_view("m_OptionsMenu")};
};

class ButtonSettingsHandler : public engine::Component, public ButtonSettingsRefs {
 public:
  static inline const engine::Color kSelectedCaption{7.0f / 255.0f, 49.0f / 255.0f, 102.0f / 255.0f, 1.0f};
  static inline const engine::Color kUnselectedCaption{137.0f / 255.0f, 233.0f / 255.0f, 246.0f / 255.0f, 1.0f};
  static constexpr float kUnavailableAlpha = 80.0f / 255.0f;

  ButtonSettingsHandler();
  ButtonSettingsHandler(const ButtonSettingsHandler&) = default;

  bool m_IsSelected = false;
  bool m_Implemented = false;
  bool m_IsAvailable = false;
  bool m_UsableWithoutAccount = false;

  void OnEnabled() override;
  void OnStart() override;
  void RefreshVisuals();
  void SelectButton();
  void UnselectButton();
};

}  // namespace menus
