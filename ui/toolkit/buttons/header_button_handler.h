// `HeaderButtonHandler`: the icon of a header tab button: an "on" sprite
// while its button is the selected one, "off" otherwise, a disabled sprite
// and grey label while disabled, and a loading label.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"

namespace ui {

class ButtonVisuals;

// The handles of `HeaderButtonHandler` its layout binds, in one value the
// compiler copies.
struct HeaderButtonRefs : ui::kit::Refs<HeaderButtonRefs> {
  engine::Ref<engine::Button> m_Button;
  engine::Ref<ButtonVisuals> m_ButtonVisuals;  // held for the scene
  engine::Ref<engine::Component> m_ToDo;       // the to-do badge, held for the scene
  engine::Ref<engine::Image> m_Image;          // optional
  engine::Ref<engine::Label> m_Label;          // optional
};

class HeaderButtonHandler : public engine::Component, public HeaderButtonRefs {
 public:
  static constexpr engine::Color kDisabledLabel{142.0f / 255.0f, 142.0f / 255.0f, 142.0f / 255.0f, 1.0f};
  static constexpr engine::Color kEnabledLabel{157.0f / 255.0f, 213.0f / 255.0f, 248.0f / 255.0f, 1.0f};

  engine::SpritePtr m_SpriteOff;
  engine::SpritePtr m_SpriteOn;
  engine::SpritePtr m_SpriteDisabled;
  std::string m_TIDLabel;
  bool m_IsDisabled = false;

  void SetState(bool on);
  void SetDisabled(bool disabled);
  void SetLoading(bool loading);
};

}  // namespace ui
