// Typed passwords are outside input: any bytes give a rule text with its
// heading and exactly one marked line per rule, and the checks agree with
// the marks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "fuzz/fuzz_check.h"
#include "ui/tooltips/password_rules.h"
#include "ui/tooltips/password_tooltip_checker.h"

namespace {

std::size_t CountOf(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine engine;
  const std::string_view password(reinterpret_cast<const char*>(data), size);
  const std::string text = ui::PasswordTooltipChecker::BuildRuleText(password);
  const ui::PasswordRules rules = ui::CheckPasswordRules(password);
  const std::size_t met = (rules.length ? 1u : 0u) + (rules.digit ? 1u : 0u) + (rules.lowerCase ? 1u : 0u) +
                          (rules.upperCase ? 1u : 0u) + (rules.symbol ? 1u : 0u);
  FUZZ_CHECK(CountOf(text, "<sprite name=\"tick\">") == met);
  FUZZ_CHECK(CountOf(text, "<sprite name=\"cancel\">") == 5 - met);
  FUZZ_CHECK(ui::Utf16Length(password) <= size);
  return 0;
}
