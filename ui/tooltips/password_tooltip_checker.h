// `PasswordTooltipChecker`: the info box beside a password field that lists
// the password rules with a tick or a cross while the user types. It only
// informs; it neither blocks nor changes the input. The field's value-changed
// event calls `OnPasswordChanged` by name with the field's whole text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Label;
class Object;
class TextInput;
}  // namespace engine

namespace ui {

// The handles of `PasswordTooltipChecker` its layout binds, in one value the
// compiler copies.
struct PasswordTooltipCheckerRefs : ui::kit::Refs<PasswordTooltipCheckerRefs> {
  engine::Ref<engine::Object> m_InfoBox;
  engine::Ref<engine::Label> m_TextContent;
  engine::Ref<engine::Object> m_ArrowRight;
  engine::Ref<engine::Object> m_ArrowLeft;
};

class PasswordTooltipChecker : public engine::Component, public PasswordTooltipCheckerRefs {
 public:
  PasswordTooltipChecker();

  float m_TextSize = 36.0f;
  bool m_UsesRightArrow = false;

  void OnPasswordChanged(const std::string& password);
  // The heading, an empty line, then one line per rule: its tick or cross
  // sprite, a blank and the rule's text without its end full stops.
  static std::string BuildRuleText(std::string_view password);
  void ShowRuleText(const std::string& text);
  // Binds the field's value-changed event to `OnPasswordChanged`.
  void Watch(engine::TextInput& field);

  void OnStart() override;
};

}  // namespace ui
