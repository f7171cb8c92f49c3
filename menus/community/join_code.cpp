/*
 * Refuses a code at the first check it fails: empty, then too long in bytes, then holding anything
 * but ASCII letters and digits.
 */
#include "menus/community/join_code.h"

#include <algorithm>

#include "core/text/translation.h"

namespace menus {

namespace {

// Explicit ranges keep the result independent of the locale, unlike `std::isalnum`.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string JoinCodeRefusal(const std::string& code, std::size_t maxLength) {
  if (code.empty()) return GameUtils::GetTranslation("INFO/TID_INVALID_CODE");
  if (code.size() > maxLength) return GameUtils::GetTranslation("INFO/TID_CODE_TOO_LONG");
  if (std::all_of(code.begin(), code.end(), IsAsciiLetterOrDigit)) return "";
  return GameUtils::GetTranslation("INFO/TID_CODE_NOT_MATCHING");
}

}  // namespace menus
