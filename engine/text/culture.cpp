/*
 * Turns numbers and calendar times into text the way a culture writes them. Fixed and custom
 * number formats expand the value to exact decimal digits, round those digits and compose the
 * text, while the general format rewrites the shortest round-trip digits. Dates are written by
 * walking a pattern, one run of equal letters at a time. The shared state is the `current`
 * pointer, which `SetCurrentCulture` and `CultureScope` change; the formatting functions take
 * their culture as an argument.
 */
#include "engine/text/culture.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <system_error>

namespace engine {

namespace {

// Null means that none was set, and `CurrentCulture` then gives en-US. Only the address is kept,
// so the culture has to outlive its use here.
const Culture* current = nullptr;

// Appending, not operator+ on a literal: g++ 12 warns falsely on the latter.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> kEnglishAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The exact decimal expansion of a finite value's magnitude, split in its
// integer digits and fraction digits.
struct Digits {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

// How many fraction digits the exact decimal expansion of a finite value
// has: m * 2^-n with m odd has n of them (at most 1074 for a double).
int ExactFractionDigits(double value) {
  if (value == 0.0) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);
  // The value is bits * 2^(exponent - 53), bits an integer below 2^53.
  const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  // For 0.375, `frexp` gives 0.75 and exponent -1; the bits are 3 * 2^51 with 51 trailing zeros,
  // so 53 + 1 - 51 = 3 digits.
  return std::max(0, 53 - exponent - std::countr_zero(bits));
}

// Works on the magnitude and keeps the sign apart, so rounding only sees digits: -12.5 gives
// `negative`, "12" and "5".
Digits Expand(double value) {
  Digits d;
  d.negative = std::signbit(value);
  // Exactly as many fraction digits as the value has: fewer would round,
  // more would only add zeros. 309 integer digits hold the largest double.
  const int fractionDigits = ExactFractionDigits(value);
  std::string buffer(static_cast<std::size_t>(fractionDigits) + 320, '\0');
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::fixed, fractionDigits);
  buffer.resize(ec == std::errc() ? static_cast<std::size_t>(end - buffer.data()) : 0);
  const auto dot = buffer.find('.');
  d.integer = buffer.substr(0, dot);
  d.fraction = dot == std::string::npos ? std::string() : buffer.substr(dot + 1);
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  if (d.integer.empty()) d.integer.assign(1, '0');
  return d;
}

// Rounds to `decimals` fraction digits, half away from zero.
void RoundTo(Digits& d, std::size_t decimals) {
  if (d.fraction.size() <= decimals) {
    d.fraction.append(decimals - d.fraction.size(), '0');
    return;
  }
  // One digit decides, which is enough because the digits are exact: 2.5 at 0 decimals goes up to
  // 3, but 1.005 at 2 stays 1.00, as the double lies just below and its third digit is 4.
  const bool up = d.fraction[decimals] >= '5';
  d.fraction.resize(decimals);
  if (!up) return;
  // Integer and fraction are joined so that a carry crosses the point: 9.96 at 1 decimal is cut to
  // "99", turns to "00" and becomes "100", split again as "10" and "0".
  std::string all = Join({d.integer, d.fraction});
  std::size_t i = all.size();
  while (i > 0) {
    --i;
    if (all[i] == '9') {
      all[i] = '0';
      continue;
    }
    ++all[i];
    break;
  }
  // A '0' at index 0 means the carry ran off the front; a carry that stopped there leaves 1 to 9.
  if (i == 0 && all[0] == '0') all.insert(all.begin(), '1');
  d.integer = all.substr(0, all.size() - decimals);
  d.fraction = all.substr(all.size() - decimals);
}

std::string Group(const std::string& integer, const std::string& separator) {
  std::string out;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // For 7 digits the separator goes before index 1 and 4, as in 1,234,567; index 0 is excluded
    // so that 6 digits do not start with one.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += integer[i];
  }
  return out;
}

bool IsZero(const Digits& d) {
  auto zero = [](const std::string& s) { return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; }); };
  return zero(d.integer) && zero(d.fraction);
}

std::string Compose(Digits d, bool grouped, std::size_t minInteger, const Culture& c) {
  while (d.integer.size() > 1 && d.integer.front() == '0') d.integer.erase(d.integer.begin());
  if (d.integer.size() < minInteger) d.integer.insert(0, minInteger - d.integer.size(), '0');
  // A pattern without a '0' before the point drops a lone zero: 0.5 under "#.##" is ".5".
  if (minInteger == 0 && d.integer == "0") d.integer.clear();
  // No minus for a value that rounded to nothing: -0.004 with "F2" gives 0.00.
  std::string out = (d.negative && !IsZero(d)) ? "-" : "";
  out += grouped ? Group(d.integer, c.groupSeparator) : d.integer;
  if (!d.fraction.empty()) out.append(c.decimalSeparator).append(d.fraction);
  if (out.empty() || out == "-") out += "0";
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// Shortest round-trip digits of `text` written in scientific form by
// to_chars, rewritten as fixed or scientific like the general format.
std::string General(const std::string& scientific, const Culture& c) {
  // scientific: [-]d[.ddd]e[+-]xx
  std::string s = scientific;
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.erase(s.begin());
  }
  const auto e = s.find('e');
  std::string mantissa = s.substr(0, e);
  const int exponent = std::atoi(s.c_str() + e + 1);
  mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
  std::string out;
  // From -5 to 14 the number is written out, so 0.00001 stays fixed and 0.000001 becomes 1E-06; 15
  // and up gives forms such as 1E+15.
  if (exponent >= -5 && exponent < 15) {
    if (exponent >= 0) {
      const auto intDigits = static_cast<std::size_t>(exponent) + 1;
      if (mantissa.size() <= intDigits) {
        out = mantissa + std::string(intDigits - mantissa.size(), '0');
      } else {
        out = Join({mantissa.substr(0, intDigits), c.decimalSeparator, mantissa.substr(intDigits)});
      }
    } else {
      out = Join({"0", c.decimalSeparator, std::string(static_cast<std::size_t>(-exponent - 1), '0'), mantissa});
    }
  } else {
    out = mantissa.substr(0, 1);
    if (mantissa.size() > 1) out.append(c.decimalSeparator).append(mantissa.substr(1));
    const int magnitude = std::abs(exponent);
    out += Join({"E", exponent < 0 ? "-" : "+", magnitude < 10 ? "0" : "", std::to_string(magnitude)});
  }
  return (negative && out != "0") ? Join({"-", out}) : out;
}

// Runs on the value's own type: 0.1f gives 0.1, where widened to double it would need
// 0.10000000149011612. Zero returns early, and this also drops the sign of -0.0.
template <class T>
std::string ShortestGeneral(T value, const Culture& c) {
  if (value == T(0)) return "0";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return General(std::string(buffer, ec == std::errc() ? end : buffer), c);
}

// Gives the number after the format letter, `fallback` when there is none, and -1 when it is not
// all digits or is above 99; the callers then try another reading of the format.
int Precision(std::string_view format, int fallback) {
  if (format.size() <= 1) return fallback;
  int p = 0;
  for (char ch : format.substr(1)) {
    if (ch < '0' || ch > '9') return -1;
    p = p * 10 + (ch - '0');
    if (p > 99) return -1;
  }
  return p;
}

struct CustomPattern {
  bool valid = false;
  bool grouped = false;
  std::size_t minInteger = 0;
  std::size_t minFraction = 0;
  std::size_t maxFraction = 0;
};

// `valid` turns true only at the end, so each early return rejects the pattern. "#,##0.0#" gives
// grouped, at least 1 integer digit and 1 to 2 fraction digits.
CustomPattern ParseCustom(std::string_view format) {
  CustomPattern p;
  bool afterPoint = false;
  for (char ch : format) {
    if (ch == '.') {
      if (afterPoint) return p;
      afterPoint = true;
    } else if (ch == ',') {
      if (afterPoint) return p;
      p.grouped = true;
    } else if (ch == '0') {
      if (afterPoint) {
        if (p.maxFraction != p.minFraction) return p;  // '0' after '#' is not supported
        ++p.minFraction;
        ++p.maxFraction;
      } else {
        ++p.minInteger;
      }
    } else if (ch == '#') {
      if (afterPoint) ++p.maxFraction;
    } else {
      return p;
    }
  }
  p.valid = !format.empty();
  return p;
}

// Float and double share the digit path, since widening is exact; `asFloat` is needed only for the
// shortest form.
std::string FormatExact(double value, std::string_view format, const Culture& c, bool isFloat, float asFloat) {
  if (!std::isfinite(value)) return NonFinite(value);
  const char kind = format.empty() ? 'G' : format.front();
  switch (kind) {
    case 'N':
    case 'n':
    case 'F':
    case 'f': {
      const int decimals = Precision(format, 2);
      // A bad precision such as "N2x" falls to the custom parser, which rejects the letter, so the
      // general form results.
      if (decimals < 0) break;
      Digits d = Expand(value);
      RoundTo(d, static_cast<std::size_t>(decimals));
      return Compose(d, kind == 'N' || kind == 'n', 1, c);
    }
    case 'G':
    case 'g':
      if (format.size() <= 1) return isFloat ? ShortestGeneral(asFloat, c) : ShortestGeneral(value, c);
      break;
    default:
      break;
  }
  const CustomPattern p = ParseCustom(format);
  if (!p.valid) return isFloat ? ShortestGeneral(asFloat, c) : ShortestGeneral(value, c);
  Digits d = Expand(value);
  // Rounds to the most digits allowed, then trims zeros down to the fewest: 2.5 under "0.0##" goes
  // from 500 to 5.
  RoundTo(d, p.maxFraction);
  while (d.fraction.size() > p.minFraction && d.fraction.back() == '0') d.fraction.pop_back();
  return Compose(d, p.grouped, p.minInteger, c);
}

std::string Pad(int value, std::size_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture c{"", ",", ".", kEnglishMonths, kEnglishAbbreviations, "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"};
  return c;
}

const Culture& Culture::EnUs() {
  static const Culture c{"en-US",      ",",  ".", kEnglishMonths, kEnglishAbbreviations, "M/d/yyyy",
                         "h:mm:ss tt", "AM", "PM"};
  return c;
}

const Culture& Culture::DeDe() {
  static const Culture c{
      "de-DE",
      ".",
      ",",
      {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
       "Dezember"},
      {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
      "dd.MM.yyyy",
      "HH:mm:ss",
      "",
      ""};
  return c;
}

const Culture& CurrentCulture() { return current != nullptr ? *current : Culture::EnUs(); }

void SetCurrentCulture(const Culture& culture) { current = &culture; }

// Saves the raw pointer, null included, before it is replaced, so scopes must end in the reverse
// order of their start.
CultureScope::CultureScope(const Culture& culture) : previous_(current) { current = &culture; }

CultureScope::~CultureScope() { current = previous_; }

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
  return FormatExact(value, format, culture, false, 0.0f);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
  return FormatExact(static_cast<double>(value), format, culture, true, value);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
  if (!format.empty() && (format.front() == 'D' || format.front() == 'd')) {
    const int digits = Precision(format, 1);
    if (digits >= 0) {
      // The smallest `int64_t` has no positive counterpart; adding 1 before the negation and again
      // as unsigned avoids the overflow. -42 with "D5" gives -00042.
      std::string s = std::to_string(value < 0 ? static_cast<unsigned long long>(-(value + 1)) + 1ull
                                               : static_cast<unsigned long long>(value));
      if (s.size() < static_cast<std::size_t>(digits)) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
      return value < 0 ? Join({"-", s}) : s;
    }
  }
  // Returned before the conversion to double, which cannot hold every integer above 2^53.
  if (format.empty() || format == "G" || format == "g") return std::to_string(value);
  return FormatExact(static_cast<double>(value), format, culture, false, 0.0f);
}

// Equal letters form a run whose length selects the form: for March, M gives 3, MM 03, MMM the
// abbreviation and MMMM the name. The month must be 1 to 12, as it indexes the name arrays.
std::string FormatDate(const CivilTime& t, std::string_view pattern, const Culture& c) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    switch (ch) {
      case 'y':
        out += run <= 2 ? Pad(t.year % 100, 2) : Pad(t.year, run);
        break;
      case 'M':
        if (run >= 4)
          out += c.monthNames[static_cast<std::size_t>(t.month - 1)];
        else if (run == 3)
          out += c.monthAbbreviations[static_cast<std::size_t>(t.month - 1)];
        else
          out += Pad(t.month, run);
        break;
      case 'd':
        out += Pad(t.day, std::min<std::size_t>(run, 2));
        break;
      case 'H':
        out += Pad(t.hour, std::min<std::size_t>(run, 2));
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 as 1.
        out += Pad(t.hour % 12 == 0 ? 12 : t.hour % 12, std::min<std::size_t>(run, 2));
        break;
      case 'm':
        out += Pad(t.minute, std::min<std::size_t>(run, 2));
        break;
      case 's':
        out += Pad(t.second, std::min<std::size_t>(run, 2));
        break;
      case 'f':
        // Cut, not rounded: 78 ms is 078, so "ff" gives 07.
        out += Pad(t.millisecond, 3).substr(0, std::min<std::size_t>(run, 3));
        break;
      case 't':
        out += t.hour < 12 ? c.amDesignator : c.pmDesignator;
        break;
      case '\'': {
        // Quoted text is copied as it stands; without a closing quote it runs to the pattern's
        // end.
        const auto close = pattern.find('\'', i + 1);
        const auto stop = close == std::string_view::npos ? pattern.size() : close;
        out += pattern.substr(i + 1, stop - i - 1);
        i = stop == pattern.size() ? stop : stop + 1;
        // `i` is already past the quoted text, so the step at the loop's end must be skipped.
        continue;
      }
      default:
        out.append(run, ch);
        break;
    }
    i += run;
  }
  return out;
}

std::string FormatDate(const CivilTime& t, const Culture& c) {
  return Join({FormatDate(t, c.shortDatePattern, c), " ", FormatDate(t, c.longTimePattern, c)});
}

}  // namespace engine
