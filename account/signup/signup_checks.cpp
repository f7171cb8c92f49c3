/*
 * Checks what a player types when signing up and gives back the translated text of the first rule
 * that fails, or nothing when all pass. `ValidateSignUpForm` joins the username, date and password
 * checks with flags its caller worked out beforehand, some of them through `PrepareSignUpForm`.
 * Date parts go through `ParseInt32`, then the calendar check, then the age check, and each step
 * relies on the one before having passed. The order of the tests decides which text the player
 * sees, so moving one changes behaviour.
 */
#include "account/signup/signup_checks.h"

#include <algorithm>
#include <limits>

#include <unicode/uchar.h>

#include "account/login/login_manager.h"
#include "core/forms/countries.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/core/wall_clock.h"
#include "engine/text/text_utf8.h"
#include "sim/records/shared_constants.h"
#include "ui/tooltips/password_rules.h"

namespace account {

namespace {

// Inclusive: 15 passes and 16 fails. The length is what `ui::Utf16Length` counts, not bytes, so
// accented letters are not charged double.
constexpr std::size_t kUsernameMaxLength = 15;
constexpr int kAdultAge = 18;

// The characters are named one by one, so the result depends neither on the locale nor on whether
// `char` is signed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Century years are leap years just when 400 divides them: 2000 is one, 1900 is not.
bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(std::int64_t year, int month) {
  // `month` indexes this table as `month - 1`, so callers must have checked that it lies in 1 to
  // 12.
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<std::string> Translated(std::string_view term) { return GameUtils::GetTranslation(term); }

// Case folding for the reserved-word search, code point by code point.
std::string LowerCase(std::string_view text) {
  // The result is for searching. Folding can change the number of bytes, so positions found in it
  // do not apply to the original text.
  std::string lower;
  lower.reserve(text.size());
  for (const char32_t c : engine::utf8::Decode(text))
    engine::utf8::Append(lower, static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
  return lower;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // One sign is taken off at most. In "+-7" the second sign is then refused as a non-digit, and a
  // lone "-" leaves an empty text and gives none.
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops as soon as the value passes 2147483648, so a long row of digits cannot overflow the
    // 64-bit sum. That one value above the maximum is let through because "-2147483648" is valid.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Refuses the positive 2147483648 that the loop let through.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

SignUpFormData PrepareSignUpForm(std::string_view year, std::string_view month, std::string_view day,
                                 std::string_view country) {
  SignUpFormData data;
  // Filled means readable as a number, not sensible: month "13" counts as filled and is left for
  // the calendar check.
  data.yearFilled = ParseInt32(year).has_value();
  data.monthFilled = ParseInt32(month).has_value();
  data.dayFilled = ParseInt32(day).has_value();
  data.country = std::string(country);
  // The comparison is exact, so "France" gives "FR" with `countryValid` set, while "france" stays
  // as typed and invalid.
  const auto entry = std::find_if(GameUtils::Countries.begin(), GameUtils::Countries.end(),
                                  [&](const GameUtils::CountryEntry& e) { return e.name == country; });
  if (entry != GameUtils::Countries.end()) {
    data.country = std::string(entry->code);
    data.countryValid = true;
  }
  return data;
}

bool IsValidCalendarDate(std::int32_t year, std::int32_t month, std::int32_t day) {
  // The order of the conditions matters: the month is known to be 1 to 12 before `DaysInMonth`
  // uses it as an index.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsOfAge(std::int32_t year, std::int32_t month, std::int32_t day, std::int64_t nowUnixMs) {
  const std::int64_t adultYear = static_cast<std::int64_t>(year) + kAdultAge;
  const engine::CivilTime now = engine::ToCivil(nowUnixMs);
  // Cuts the day to the month's length in the year of the 18th birthday. Born on 2008-02-29, the
  // year is 2026 and the day min(29, 28) = 28. Without the cut, 28 February 2026 would still count
  // as under age.
  const int adultDay = std::min(static_cast<int>(day), DaysInMonth(adultYear, month));
  // Compared field by field, so years past the calendar's end need no
  // conversion: the birthday at midnight against now.
  if (adultYear != now.year) return adultYear < now.year;
  if (month != now.month) return month < now.month;
  return adultDay <= now.day;
}

// --- The checks of LoginManager ----------------------------------------------

std::optional<std::string> LoginManager::CheckUsername(std::string_view username) {
  // Emptiness and length come before the content rules, so a name that is too long and also holds
  // a symbol is told about its length.
  if (username.empty()) return Translated("POPUPS/TID_USERNAME_EMPTY");
  if (ui::Utf16Length(username) > kUsernameMaxLength) return Translated("POPUPS/TID_USERNAME_LENGTH");
  const std::string lower = LowerCase(username);
  // Searches for the fragment anywhere in the lower-cased name, so "MYTOLK" is caught as well as
  // "ToLkFan". A fragment listed with capital letters would match nothing.
  for (const std::string_view reserved : Raid::SharedConstants::Platforms::ReservedNameFragments)
    if (lower.find(reserved) != std::string::npos) return Translated("ERROR/TID_USERNAME_HAS_INVALID_WORDS");
  for (const char32_t c : engine::utf8::Decode(username)) {
    // Malformed bytes decode as U+FFFD, which is no letter.
    if (c != U'.' && !u_isalnum(static_cast<UChar32>(c))) return Translated("POPUPS/TID_USERNAME_HAS_SYMBOLS");
  }
  return std::nullopt;
}

std::optional<std::string> LoginManager::ValidatePassword(std::string_view password) {
  if (password.empty()) return Translated("LOGIN/TID_TEXT_INSERT_VALID_PASSWORD");
  // The rules are worked out once and then reported one at a time, length first. "a b c d" has
  // seven characters and gets the length text, not the one about spaces.
  const ui::PasswordRules rules = ui::CheckPasswordRules(password);
  if (!rules.length) return Translated("LOGIN/TID_PASSWORD_LENGTH");
  if (password.find(' ') != std::string_view::npos) return Translated("LOGIN/TID_PASSWORD_WHITESPACES");
  if (!rules.digit) return Translated("LOGIN/TID_PASSWORD_DIGITS");
  if (!rules.lowerCase) return Translated("LOGIN/TID_PASSWORD_LOWERCASE");
  if (!rules.upperCase) return Translated("LOGIN/TID_PASSWORD_UPPERCASE");
  if (!rules.symbol) return Translated("LOGIN/TID_PASSWORD_SYMBOLS");
  // Catches what the earlier rules let pass, such as a tab or an accented letter. Bytes of a
  // multi-byte character fail whether `char` is signed or not, being either below the space or
  // above the tilde.
  const bool printableAscii =
      std::all_of(password.begin(), password.end(), [](char c) { return c >= ' ' && c <= '~'; });
  if (!printableAscii) return Translated("LOGIN/TID_PASSWORD_INVALID");
  return std::nullopt;
}

std::optional<std::string> LoginManager::ValidDate(std::string_view year, std::string_view month,
                                                   std::string_view day) {
  const std::optional<std::int32_t> y = ParseInt32(year);
  const std::optional<std::int32_t> m = ParseInt32(month);
  const std::optional<std::int32_t> d = ParseInt32(day);
  // Text that is no number ends here without a log line. The log is kept for numbers that form no
  // real date, though both cases show the same message.
  if (!y || !m || !d) return Translated("ERROR/TID_BIRTH_DATE_INVALID");
  if (!IsValidCalendarDate(*y, *m, *d)) {
    GameUtils::GameLog::LogError("[PopupAgeCheckerHandler] Try/Catch - Invalid date", true);
    return Translated("ERROR/TID_BIRTH_DATE_INVALID");
  }
  // Reached with a valid date, as `IsOfAge` requires. The current time is the server's.
  if (!IsOfAge(*y, *m, *d, ServerNowMs())) return Translated("ERROR/TID_BIRTH_DATE_UNDER_AGE");
  return std::nullopt;
}

bool LoginManager::VerifyPasswordsMatch(std::string_view password, std::string_view repeated) {
  // Two empty fields are equal but do not count as a match.
  return !password.empty() && !repeated.empty() && password == repeated;
}

std::optional<std::string> LoginManager::ValidateSignUpForm(bool emailValid, bool passwordsMatch, bool nameFilled,
                                                            bool surnameFilled, bool yearFilled, bool monthFilled,
                                                            bool dayFilled, bool countryValid, std::string_view year,
                                                            std::string_view month, std::string_view day,
                                                            std::string_view password, std::string_view username,
                                                            bool termsAccepted) {
  // Every check runs, as the form shows them all; the first failing one in
  // the form's order is the answer.
  const std::optional<std::string> usernameError = CheckUsername(username);
  const std::optional<std::string> dateError = ValidDate(year, month, day);
  const std::optional<std::string> passwordError = ValidatePassword(password);
  if (!emailValid) return Translated("LOGIN/TID_TEXT_INSERT_VALID_EMAIL");
  if (usernameError) return usernameError;
  if (!nameFilled) return Translated("ERROR/TID_NAME_FIELD_EMPTY");
  if (!surnameFilled) return Translated("ERROR/TID_SURNAME_FIELD_EMPTY");
  // The filled flags are asked before `dateError`, because a part that is no number fails both. A
  // day of "x" thus gets the text for the day field, not the one for an invalid date.
  if (!yearFilled) return Translated("ERROR/TID_YEAR_FIELD_EMPTY");
  if (!monthFilled) return Translated("ERROR/TID_MONTH_FIELD_EMPTY");
  if (!dayFilled) return Translated("ERROR/TID_DAY_FIELD_EMPTY");
  if (dateError) return dateError;
  if (!countryValid) return Translated("ERROR/TID_COUNTRY_FIELD_EMPTY");
  if (passwordError) return passwordError;
  if (!passwordsMatch) return Translated("LOGIN/TID_TEXT_PASSWORD_NO_MATCH");
  if (!termsAccepted) return Translated("ERROR/TID_TOU_FIELD_EMPTY");
  return std::nullopt;
}

}  // namespace account
