/*
 * Converts date-times between ISO 8601 text, Unix milliseconds and ticks counted from 0001-01-01.
 * A value keeps the ticks of its local clock together with its offset in minutes, so UTC is always
 * clock minus offset. ParseIso walks the text with a Cursor, checks the ranges and builds the
 * ticks through DaysFromCivil; ToIsoString goes back through CivilFromDays. The JSON functions at
 * the end wrap these two.
 */
#include "content/shop/date_time_offset.h"

#include <array>
#include <cstdio>

#include "sim/json/json_fields.h"

namespace Model {
namespace {

constexpr int64_t kTicksPerMinute = 60 * DateTimeOffset::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 1440 * kTicksPerMinute;
// 840 minutes: "+14:00" is accepted and "+14:01" refused.
constexpr int32_t kMaxOffsetMinutes = 14 * 60;

// Days from 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Years start in March here, so January and February belong to the year before and a leap day
  // comes last in its year.
  year -= month <= 2 ? 1 : 0;
  const int64_t era = year / 400;
  const int64_t yearOfEra = year - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m. For 1
  // January m is 10: 1532 / 5 = 306.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 0000-03-01 is day 0 of this count; 0001-01-01 is its day 306.
  return era * 146097 + dayOfEra - 306;
}

struct Civil {
  int64_t year, month, day;
};

Civil CivilFromDays(int64_t days) {
  days += 306;
  const int64_t era = days / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. The last day of a 400-year era, 146096, gives
  // (146096 - 100 + 4 - 1) / 365 = 399, so the year stays inside the era.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Reverses the month formula of DaysFromCivil: day 306 gives 1532 / 153 = 10, which is January.
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const int64_t month = monthIndex + (monthIndex < 10 ? 3 : -9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; ParseIso checks that first.
int64_t DaysInMonth(int64_t year, int64_t month) {
  static constexpr std::array<int64_t, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  // Needs exactly `count` digits. On failure the digits already read stay consumed and `out` holds
  // a partial number, so the caller has to give up.
  bool Digits(std::size_t count, int64_t& out) {
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') return false;
      out = out * 10 + (text_[at_++] - '0');
    }
    return true;
  }
  // Moves on only when the character matches, so a caller can try another one after a failure.
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool AtEnd() const { return at_ == text_.size(); }
  bool PeekDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

DateTimeOffset DateTimeOffset::FromUnixMs(int64_t unixMs, int32_t offsetMinutes) {
  return DateTimeOffset(kUnixEpochTicks + unixMs * kTicksPerMs + offsetMinutes * kTicksPerMinute, offsetMinutes);
}

int64_t DateTimeOffset::UtcUnixMs() const {
  const int64_t utcTicks = clockTicks_ - offsetMinutes_ * kTicksPerMinute - kUnixEpochTicks;
  return utcTicks / kTicksPerMs;
}

std::string DateTimeOffset::ToIsoString() const {
  const Civil date = CivilFromDays(clockTicks_ / kTicksPerDay);
  const int64_t ofDay = clockTicks_ % kTicksPerDay;
  const int64_t seconds = ofDay / kTicksPerSecond;
  const int64_t fraction = ofDay % kTicksPerSecond;
  std::array<char, 48> buffer{};
  int length = std::snprintf(buffer.data(), buffer.size(), "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld",
                             static_cast<long long>(date.year), static_cast<long long>(date.month),
                             static_cast<long long>(date.day), static_cast<long long>(seconds / 3600),
                             static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  std::string text(buffer.data(), static_cast<std::size_t>(length));
  if (fraction != 0) {
    // Seven digits with leading zeros, then trailing zeros cut: 5000000 ticks print as ".5". The
    // fraction is not 0 here, so the trimming stops at a digit.
    length = std::snprintf(buffer.data(), buffer.size(), ".%07lld", static_cast<long long>(fraction));
    std::string digits(buffer.data(), static_cast<std::size_t>(length));
    while (digits.back() == '0') digits.pop_back();
    text += digits;
  }
  if (offsetMinutes_ == 0) return text + "Z";
  // The sign is written separately: -90 gives "-01:30", whereas dividing -90 itself would put a
  // second minus in the minutes.
  const int32_t magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
  length = std::snprintf(buffer.data(), buffer.size(), "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60,
                         magnitude % 60);
  return text + std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::optional<DateTimeOffset> DateTimeOffset::ParseIso(std::string_view text) {
  Cursor cursor(text);
  int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!cursor.Digits(4, year) || !cursor.Take('-') || !cursor.Digits(2, month) || !cursor.Take('-') ||
      !cursor.Digits(2, day) || !(cursor.Take('T') || cursor.Take(' ')) || !cursor.Digits(2, hour) ||
      !cursor.Take(':') || !cursor.Digits(2, minute) || !cursor.Take(':') || !cursor.Digits(2, second)) {
    return std::nullopt;
  }
  // The month test stands before DaysInMonth because || stops at the first true part, which keeps
  // the table index in range.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (cursor.Take('.')) {
    if (!cursor.PeekDigit()) return std::nullopt;
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 * 100000,
    // 2500000 ticks.
    int64_t scale = kTicksPerSecond;
    while (cursor.PeekDigit()) {
      int64_t digit = 0;
      cursor.Digits(1, digit);
      // Digits past the seventh are below a tick and dropped.
      if (scale > 1) {
        scale /= 10;
        fraction += digit * scale;
      }
    }
  }
  int32_t offset = 0;
  // The offset is required: a text that ends after the seconds or the fraction is refused.
  if (!cursor.Take('Z')) {
    const bool negative = cursor.Take('-');
    if (!negative && !cursor.Take('+')) return std::nullopt;
    int64_t offsetHours = 0, offsetMinutes = 0;
    if (!cursor.Digits(2, offsetHours) || !cursor.Take(':') || !cursor.Digits(2, offsetMinutes) || offsetMinutes > 59) {
      return std::nullopt;
    }
    const int64_t total = offsetHours * 60 + offsetMinutes;
    if (total > kMaxOffsetMinutes) return std::nullopt;
    offset = static_cast<int32_t>(negative ? -total : total);
  }
  if (!cursor.AtEnd()) return std::nullopt;
  const int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay +
                        ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + fraction;
  // The range is tested in UTC, not on the clock: midnight on 0001-01-01 at "+01:00" has 0 clock
  // ticks but lies an hour before the start, and is refused.
  const int64_t utcTicks = ticks - offset * kTicksPerMinute;
  if (utcTicks < 0 || utcTicks > kMaxTicks) return std::nullopt;
  return DateTimeOffset(ticks, offset);
}

void FromJson(const Raid::Json::Value& json, DateTimeOffset& out) {
  if (json.GetType() != Raid::Json::Value::Type::String) Raid::Json::ThrowWrongType("a date-time text", json);
  const std::optional<DateTimeOffset> parsed = DateTimeOffset::ParseIso(json.Text());
  if (!parsed) throw Raid::Json::JsonError("\"" + json.Text() + "\" is not an ISO 8601 date-time");
  // Reached only after a successful parse, so a refused text leaves `out` as it was.
  out = *parsed;
}

void ToJson(Raid::Json::Writer& writer, const DateTimeOffset& in) { writer.String(in.ToIsoString()); }

}  // namespace Model
