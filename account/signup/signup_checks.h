// What the sign-up checks share with the sequences that run them:
// reading a typed date part as a number, turning a typed country name into
// its code, and the calendar arithmetic of the age check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace account {

// The text as a 32-bit integer: blanks around it and one leading sign
// allowed; none when it is empty, holds anything else or is out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// A typed date and country made ready for `ValidateSignUpForm`: each date
// part counts as filled when it reads as a number; the country is the code
// of the list entry whose English name is exactly the text, or the text as
// it was when none is.
struct SignUpFormData {
  bool yearFilled = false;
  bool monthFilled = false;
  bool dayFilled = false;
  bool countryValid = false;
  std::string country;
};

SignUpFormData PrepareSignUpForm(std::string_view year, std::string_view month, std::string_view day,
                                 std::string_view country);

bool IsValidCalendarDate(std::int32_t year, std::int32_t month, std::int32_t day);

// Whether someone born on that (valid) date is 18 at `nowUnixMs`: the 18th
// birthday at midnight UTC is not later than now. A birthday on 29 February
// falls on the 28th in a year without one.
bool IsOfAge(std::int32_t year, std::int32_t month, std::int32_t day, std::int64_t nowUnixMs);

}  // namespace account
