/*
 * Builds the tooltip's objects under a holder, hands them to the checker on that holder and ties
 * the checker to the given field. The handles and settings are all filled in before the function
 * returns, ahead of the checker's use of them in `OnStart` and on text changes.
 */
#include "ui/tooltips/password_tooltip_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/password_tooltip_checker.h"

namespace ui {

PasswordTooltipChecker& BuildPasswordTooltip(engine::Object& parent, engine::TextInput& field, engine::Vec2 at,
                                             bool usesRightArrow) {
  constexpr engine::Vec2 kBox{440.0f, 300.0f};
  constexpr engine::Vec2 kArrow{24.0f, 48.0f};
  engine::Object& holder = kit::Panel(parent, "PasswordTooltip", at, kBox);
  auto& checker = holder.Add<PasswordTooltipChecker>();
  engine::Object& box = kit::Panel(holder, "InfoBox", {0.0f, 0.0f}, kBox);
  kit::Image(box, "Background", {0.0f, 0.0f}, kBox);
  engine::Label& text = kit::Label(box, "Text", "", {0.0f, 0.0f}, {kBox.x - 30.0f, kBox.y - 20.0f});
  text.SetFontSize(28.0f);
  checker.m_InfoBox = &box;
  checker.m_TextContent = &text;
  // Replaces the default of 36, which the checker would otherwise set as the label's largest font
  // size on the first change.
  checker.m_TextSize = 28.0f;
  checker.m_UsesRightArrow = usesRightArrow;
  // The offset is (440 + 24) / 2 = 232, so an arrow 24 wide centred there has its inner edge at
  // 220, half the box's width.
  checker.m_ArrowLeft = &kit::Image(box, "ArrowLeft", {-(kBox.x + kArrow.x) / 2.0f, 0.0f}, kArrow).GetObject();
  checker.m_ArrowRight = &kit::Image(box, "ArrowRight", {(kBox.x + kArrow.x) / 2.0f, 0.0f}, kArrow).GetObject();
  checker.Watch(field);
  return checker;
}

}  // namespace ui
