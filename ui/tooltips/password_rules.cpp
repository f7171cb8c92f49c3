#include "ui/tooltips/password_rules.h"

#include "engine/text/text_utf8.h"

namespace ui {

bool IsPasswordSymbol(char32_t c) {
  const bool punctuation =
      (c >= U'!' && c <= U'/') || (c >= U':' && c <= U'@') || (c >= U'[' && c <= U'`') || (c >= U'{' && c <= U'~');
  return punctuation && c != U'\\';
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char32_t c : engine::utf8::Decode(utf8)) units += c > 0xFFFF ? 2u : 1u;
  return units;
}

PasswordRules CheckPasswordRules(std::string_view password) {
  PasswordRules rules;
  rules.length = Utf16Length(password) >= kPasswordMinLength;
  // Bytes of multi-byte sequences are all at or above 0x80, so none of them
  // passes for an ASCII letter, digit or symbol.
  for (const char byte : password) {
    const auto c = static_cast<char32_t>(static_cast<unsigned char>(byte));
    rules.digit = rules.digit || (c >= U'0' && c <= U'9');
    rules.lowerCase = rules.lowerCase || (c >= U'a' && c <= U'z');
    rules.upperCase = rules.upperCase || (c >= U'A' && c <= U'Z');
    rules.symbol = rules.symbol || IsPasswordSymbol(c);
  }
  return rules;
}

}  // namespace ui
