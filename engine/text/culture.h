// The culture that number and date texts are written in: one fixed culture
// (en-US) for the whole client, so texts never depend on the machine; tests
// may switch it (CultureScope).
//
// Number formats: "N<d>"/"n<d>" (group separators, d decimals, 2 when
// omitted), "F<d>" (no groups), "D<d>" (whole numbers, at least d digits),
// "G" or empty (the shortest text that reads back as the same value, in
// fixed notation for exponents from -5 to 14, else scientific), and custom
// patterns of '0', '#', ',' and '.' such as "0.00", "#,##0" or "0.#". Digits
// are cut from the value's exact binary expansion and rounded half away from
// zero; a result that rounds to zero has no minus sign.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace engine {

struct Culture {
  std::string name;
  std::string groupSeparator;
  std::string decimalSeparator;
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> monthAbbreviations;
  std::string shortDatePattern;
  std::string longTimePattern;
  std::string amDesignator;
  std::string pmDesignator;

  static const Culture& Invariant();
  static const Culture& EnUs();
  // A culture with a full stop between groups and a decimal comma.
  static const Culture& DeDe();
};

const Culture& CurrentCulture();
void SetCurrentCulture(const Culture& culture);

// Switches the current culture for its lifetime.
class CultureScope {
 public:
  explicit CultureScope(const Culture& culture);
  ~CultureScope();
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  const Culture* previous_;
};

std::string FormatNumber(double value, std::string_view format, const Culture& culture = CurrentCulture());
// A float in "G" is the shortest text that reads back as the same float
// (0.1f gives "0.1"); other formats go through its exact value.
std::string FormatNumber(float value, std::string_view format, const Culture& culture = CurrentCulture());
std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture = CurrentCulture());

// Custom date patterns: yyyy, yy, MMMM, MMM, MM, M, dd, d, HH, H, hh, h, mm,
// m, ss, s, fff, tt, quoted literals and any other character as itself.
std::string FormatDate(const CivilTime& time, std::string_view pattern, const Culture& culture = CurrentCulture());
// The culture's default date text: short date, a blank, long time.
std::string FormatDate(const CivilTime& time, const Culture& culture = CurrentCulture());

}  // namespace engine
