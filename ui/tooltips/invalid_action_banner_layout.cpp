/*
 * Builds the banner as one inactive panel whose own object carries the message handler, so hiding
 * the banner switches off the handler's object too.
 */
#include "ui/tooltips/invalid_action_banner_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace ui {

InvalidActionMessageHandler& BuildInvalidActionBanner(engine::Object& parent, engine::Vec2 at) {
  constexpr engine::Vec2 kSize{1200.0f, 90.0f};
  engine::Object& banner = kit::Panel(parent, "InvalidActionMessage", at, kSize, false);
  kit::Image(banner, "Background", {0.0f, 0.0f}, kSize);
  auto& message = banner.Add<InvalidActionMessageHandler>();
  // Fits inside the 1200 x 90 strip and stays empty until a show fills it.
  message.m_Message = &kit::Label(banner, "Text", "", {0.0f, 0.0f}, {1160.0f, 80.0f});
  return message;
}

}  // namespace ui
