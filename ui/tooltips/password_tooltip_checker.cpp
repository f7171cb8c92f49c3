/*
 * Turns the current text of a password field into a marked list of rules and sizes the label to
 * fit it. `Watch` ties a field's change event to `OnPasswordChanged`, which hides the box for an
 * empty password and otherwise passes the text of `BuildRuleText` to `ShowRuleText`. No password
 * is kept between calls, so each change rebuilds the whole list.
 */
#include "ui/tooltips/password_tooltip_checker.h"

#include "core/text_ids/text_ids.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/password_rules.h"

namespace ui {

namespace {

using ui::kit::SetShown;

// Strips full stops from both ends and keeps those inside: "..a symbol.." becomes "a symbol", and
// a text of nothing but stops becomes empty.
std::string TrimFullStops(std::string text) {
  const std::size_t first = text.find_first_not_of('.');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of('.');
  return text.substr(first, last - first + 1);
}

void AppendRule(std::string& out, bool met, std::string ruleText) {
  out += "\n";
  out += met ? "<sprite name=\"tick\">" : "<sprite name=\"cancel\">";
  out += " ";
  out += TrimFullStops(std::move(ruleText));
}

}  // namespace

PasswordTooltipChecker::PasswordTooltipChecker() {
  // The name must stay equal to the one `Watch` passes to `AddCall`, because the event finds the
  // method by this string.
  RegisterCall("OnPasswordChanged", &PasswordTooltipChecker::OnPasswordChanged);
}

void PasswordTooltipChecker::OnStart() {
  SetShown(m_InfoBox, false);
  SetShown(m_ArrowRight, m_UsesRightArrow);
  SetShown(m_ArrowLeft, !m_UsesRightArrow);
}

void PasswordTooltipChecker::Watch(engine::TextInput& field) {
  field.OnValueChanged().AddCall(*this, "OnPasswordChanged");
}

void PasswordTooltipChecker::OnPasswordChanged(const std::string& password) {
  // The size range is set before the text is measured, as the preferred size can depend on it.
  if (engine::Label* label = m_TextContent.Get()) label->SetFontSizeRange(label->FontSizeMin(), m_TextSize);
  if (password.empty()) {
    SetShown(m_InfoBox, false);
    return;
  }
  SetShown(m_InfoBox, true);
  ShowRuleText(BuildRuleText(password));
}

std::string PasswordTooltipChecker::BuildRuleText(std::string_view password) {
  const ui::PasswordRules rules = ui::CheckPasswordRules(password);
  // This line break and the one `AppendRule` puts before each rule together make the empty line
  // under the heading.
  std::string text = TextIds::Login::TidPasswordMustContain() + "\n";
  AppendRule(text, rules.length, TextIds::Login::TidPasswordLengthShort());
  AppendRule(text, rules.digit, TextIds::Login::TidPasswordDigitsShort());
  AppendRule(text, rules.lowerCase, TextIds::Login::TidPasswordLowercaseShort());
  AppendRule(text, rules.upperCase, TextIds::Login::TidPasswordUppercaseShort());
  AppendRule(text, rules.symbol, TextIds::Login::TidPasswordSymbolsShort());
  return text;
}

void PasswordTooltipChecker::ShowRuleText(const std::string& text) {
  engine::Label* label = m_TextContent.Get();
  if (label == nullptr) return;
  // Measured with the new text, then the rectangle is fitted to it.
  label->SetText(text);
  const engine::Vec2 size = label->PreferredSize();
  if (auto* rect = label->GetObject().Get<engine::RectNode>()) {
    rect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
  }
}

}  // namespace ui
