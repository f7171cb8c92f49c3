/*
 * Builds one panel with the layout kit, colours it, puts the text and the retry button in it, and
 * returns the panel, which is the handle a screen needs to show or hide the whole box.
 */
#include "menus/links/load_failure_box.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

constexpr engine::Vec2 kBox{900.0f, 230.0f};
constexpr engine::Vec2 kRetryButton{320.0f, 84.0f};
constexpr float kTextFont = 34.0f;

}  // namespace

engine::Object& LoadFailureBox(engine::Object& parent, const std::string& id, const std::string& textId,
                               engine::Vec2 at, engine::Component& handler, std::string_view call) {
  namespace kit = ui::kit;
  using C = LoadFailureControls;
  engine::Object& box = kit::Panel(parent, id, at, kBox, false);
  // A window of its own, so that the line reads over whatever the screen
  // shows behind it.
  box.Add<engine::Image>().SetColor(kit::palette::kWindow);
  // The text spans 0 to 100 above the middle and the button -102 to -18, so both stay inside the
  // box's half height of 115.
  kit::CentredLabel(box, C::kText, textId, {0.0f, 50.0f}, {kBox.x - 40.0f, 100.0f}, kTextFont);
  kit::CentreCaption(kit::Button(box, C::kRetry, "POPUPS/TID_TEXT_RETRY", {0.0f, -60.0f}, kRetryButton, handler, call),
                     kTextFont);
  return box;
}

}  // namespace menus
