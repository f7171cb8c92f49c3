/*
 * Compares FormatNumber and FormatDate with literal texts, mostly through tables of input, pattern
 * and expected result walked by one loop. Calls that pass no culture read the current one, so
 * these expectations hold only while it is en-US. The one test that switches it therefore does so
 * in an inner block and checks afterwards that the old culture is back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/text/culture.h"

namespace engine {
namespace {

TEST(CultureTest, NumberFormatsInTheFixedCulture) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {1234.0, "N0", "1,234"},
      {1234567.891, "N2", "1,234,567.89"},
      {999.5, "N0", "1,000"},
      {-1234.5, "N0", "-1,235"},
      {0.125, "N2", "0.13"},  // an exact tie rounds away from zero
      {2.675, "N2", "2.67"},  // just below the tie in binary
      {-0.001, "N2", "0.00"},
      // The whole exact expansion decides: a tie ten digits down, a value a
      // hair below one half, the smallest and the largest doubles.
      {0.0009765625, "F9", "0.000976563"},
      {0.49999999999999994, "F0", "0"},
      {0.1, "F20", "0.10000000000000000555"},
      {4.9406564584124654e-324, "F2", "0.00"},
      {1.7976931348623157e308, "0",
       "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953"
       "514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236"
       "903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
      {0.8333333, "n1", "0.8"},
      {12.0, "N", "12.00"},
      {1234.5, "F1", "1234.5"},
      {3.14159, "0.00", "3.14"},
      {3.0, "0.##", "3"},
      {3.1, "0.##", "3.1"},
      {1234567.0, "#,##0", "1,234,567"},
      {0.5, "#.00", ".50"},
      {7.0, "000", "007"},
      {1e20, "N0", "100,000,000,000,000,000,000"},
      {0.1, "G", "0.1"},
      {1e15, "", "1E+15"},
      {1.5e-7, "G", "1.5E-07"},
      {123456789012345.0, "G", "123456789012345"},
      {std::numeric_limits<double>::quiet_NaN(), "N2", "NaN"},
      {-std::numeric_limits<double>::infinity(), "N0", "-Infinity"},
  };
  // The value and format are streamed so that a failure tells which row it came from; EXPECT_EQ
  // lets the remaining rows run.
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(CultureTest, FloatsAndWholeNumbers) {
  EXPECT_EQ(FormatNumber(0.1f, "G"), "0.1");
  EXPECT_EQ(FormatNumber(5.0f / 6.0f, "n1"), "0.8");
  // 2^24 has eight digits, so its exponent of 7 is still within the range that "G" writes in fixed
  // notation.
  EXPECT_EQ(FormatNumber(16777216.0f, "G"), "16777216");
  EXPECT_EQ(FormatNumber(std::int64_t{42}, "D4"), "0042");
  // The sign does not count towards the four digits: 42 is padded to 0042 and the minus goes in
  // front.
  EXPECT_EQ(FormatNumber(std::int64_t{-42}, "D4"), "-0042");
  // The magnitude of the smallest int64 is one more than the largest int64, so plain negation
  // would overflow on this value.
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808");
  EXPECT_EQ(FormatNumber(std::int64_t{1234}, "N0"), "1,234");
  EXPECT_EQ(FormatNumber(std::int64_t{-7}, ""), "-7");
}

TEST(CultureTest, TestsCanSwitchTheCulture) {
  {
    CultureScope german(Culture::DeDe());
    EXPECT_EQ(FormatNumber(1234567.891, "N2"), "1.234.567,89");
    // 1767225600000 is midnight of 1 January 2026 in milliseconds since 1970; without a pattern
    // the text follows the switched culture's own date and time order.
    EXPECT_EQ(FormatDate(ToCivil(1767225600000)), "01.01.2026 00:00:00");
  }
  EXPECT_EQ(FormatNumber(1234.0, "N0"), "1,234") << "restored";
}

TEST(CultureTest, DateTexts) {
  // The 27 is the millisecond part, which "fff" must pad to 027.
  const CivilTime t = ToCivil(FromCivil({2026, 3, 5, 15, 4, 9, 27, 0}));
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"yyyy-MM-dd", "2026-03-05"},     {"MMM", "Mar"},         {"MMMM d, yy", "March 5, 26"},
      {"HH:mm:ss.fff", "15:04:09.027"}, {"h:mm tt", "3:04 PM"}, {"'Day' d", "Day 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDate(t, c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(FormatDate(t), "3/5/2026 3:04:09 PM");
  // The culture is passed directly here, so the current one stays as it is; the invariant texts
  // pad month and day and use the 24-hour clock.
  EXPECT_EQ(FormatDate(t, Culture::Invariant()), "03/05/2026 15:04:09");
  // Hour 0 must read as 12 on the 12-hour clock, with AM.
  EXPECT_EQ(FormatDate(ToCivil(FromCivil({2026, 1, 1, 0, 30, 0, 0, 0})), "h tt"), "12 AM");
}

}  // namespace
}  // namespace engine
