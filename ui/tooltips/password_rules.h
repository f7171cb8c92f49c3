// The password rules, one check shared by the rule tooltip beside a password
// field and by the sign-up form, so the two always agree: at least eight
// 16-bit text units, an ASCII digit, an ASCII lower-case letter, an ASCII
// upper-case letter and a symbol (any ASCII punctuation but the backslash).
#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

struct PasswordRules {
  bool length = false;
  bool digit = false;
  bool lowerCase = false;
  bool upperCase = false;
  bool symbol = false;

  bool AllMet() const { return length && digit && lowerCase && upperCase && symbol; }
};

inline constexpr std::size_t kPasswordMinLength = 8;

bool IsPasswordSymbol(char32_t c);
// The length as the text field counts it: code points beyond the basic
// plane take two units. Malformed bytes count as one unit each.
std::size_t Utf16Length(std::string_view utf8);
PasswordRules CheckPasswordRules(std::string_view password);

}  // namespace ui
