// Hand-picked decimal cases: the results the simulator's rules lean on, and
// the representation details (scale, sign of zero) that text and checksums
// show. The bulk comparison with the runtime is in decimal_vectors_test.cpp.
#include "sim/values/decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Raid {
namespace {

// Goes through the plain Parse, so the scale is the one written: "1.50" has scale 2, "1.5" has
// scale 1.
Decimal D(const char* text) { return Decimal::Parse(text); }

// The expected side is text, so the scale is part of each case: "2.50" and "2.5" are equal
// decimals but different expectations.
struct BinaryCase {
  const char* a;
  char op;
  const char* b;
  const char* expected;
};

// An op outside + - * / falls through to the remainder, so '%' has no label of its own.
Decimal Apply(Decimal a, char op, Decimal b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      return a / b;
    default:
      return a % b;
  }
}

TEST(DecimalTest, ArithmeticKeepsTheRuntimesDigits) {
  const BinaryCase cases[] = {
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"1", '/', "4", "0.25"},       // extended quotient loses its zeros
      {"1.000", '/', "4", "0.250"},  // exact quotient keeps the scale
      {"1", '/', "0.1", "10"},
      {"10", '/', "4", "2.5"},
      {"1.50", '+', "1", "2.50"},
      {"1.5", '*', "2.00", "3.000"},
      {"0.5", '*', "0.5", "0.25"},
      {"-7.5", '%', "2", "-1.5"},
      {"7.50", '%', "-2.0", "1.50"},
      {"1", '%', "2.00", "1"},  // a smaller dividend comes back as it was
      {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},  // tie to even
      {"79228162514264337593543950335", '-', "1.5", "79228162514264337593543950334"},
      {"0.3333333333333333333333333333", '*', "3", "0.9999999999999999999999999999"},
      {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
  };
  for (const BinaryCase& c : cases) {
    // Compared through ToString because operator== goes by value and would accept 0.250 for 0.25.
    EXPECT_EQ(Apply(D(c.a), c.op, D(c.b)).ToString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
  }
  // The first quotient is 0.6666666666666666666666666667 at scale 28. Times 100 its mantissa would
  // need 30 digits, more than 96 bits hold, so one digit is dropped and the scale falls to 27,
  // leaving the trailing zero.
  EXPECT_EQ((Decimal(2) / Decimal(3) * Decimal(100)).ToString(), "66.666666666666666666666666670");
}

TEST(DecimalTest, OverflowAndDivisionByZeroThrow) {
  EXPECT_THROW(Decimal::MaxValue + Decimal(1), std::overflow_error);
  EXPECT_THROW(Decimal::MinValue - Decimal(1), std::overflow_error);
  EXPECT_THROW(Decimal::MaxValue * Decimal(2), std::overflow_error);
  EXPECT_THROW(Decimal::MaxValue / D("0.1"), std::overflow_error);
  EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
  EXPECT_THROW(Decimal(1) % Decimal(0), std::domain_error);
  // A zero dividend does not change the outcome: the zero divisor still decides, whatever its
  // scale.
  EXPECT_THROW(Decimal(0) / D("0.00"), std::domain_error);
  // Rounding away the excess digit keeps the sum in range.
  EXPECT_EQ((Decimal::MaxValue + D("0.4")).ToString(), "79228162514264337593543950335");
}

// A quotient carried one digit past the 38 that a dividend of its size
// was sure to fit: 6 / 0.91552734375 divides exactly at 39 more places, and
// so does 0 by a divisor of a larger scale. Neither may read past the tables
// of powers that an exact quotient is checked against.
TEST(DecimalTest, QuotientCarriedToThirtyNineDigits) {
  struct Case {
    const char* a;
    const char* b;
    const char* quotient;
    bool negative;
  };
  const Case cases[] = {
      {"6", "0.91552734375", "6.5536", false},
      {"0", "0.12345678901", "0", false},
      {"-0.0", "0.012345678901", "0", true},
  };
  for (const Case& c : cases) {
    const Decimal q = D(c.a) / D(c.b);
    EXPECT_EQ(q.ToString(), c.quotient) << c.a << " / " << c.b;
    // ToString writes a zero without its sign, so the sign of the quotient has to be checked apart
    // from the text.
    EXPECT_EQ(q.IsNegative(), c.negative) << c.a << " / " << c.b;
  }
}

TEST(DecimalTest, ZeroResultsKeepTheRuntimesSignAndScale) {
  // Holds the computed Decimal, not text: the operations run while the array below is built.
  struct Case {
    Decimal value;
    bool negative;
    int scale;
  };
  // For 1.0 - 1 the second operand has the smaller scale, so it is aligned from 1 to 10 and
  // carries the flipped sign; 10 - 10 leaves zero with that minus sign at scale 1. For 1 - 1.0 the
  // aligned operand is the first, and its plus sign stays.
  const Case cases[] = {
      {D("1") - D("1.0"), false, 1},
      {D("1.0") - D("1"), true, 1},  // the smaller-scale operand's sign
      {D("-1") + D("1"), true, 0},
      {D("1") + D("-1"), false, 0},
      {D("0.0000000000000000000000000001") * D("0.0000000000000000000000000001"), false, 0},
      {D("-4") % D("2"), true, 0},
      {Decimal::Truncate(D("-0.5")), true, 0},
      {Decimal::Round(D("-0.4")), true, 0},
      {D("-0"), false, 0},  // no decimal point: no sign
      {D("-0.0"), true, 1},
      {Decimal::ParseWithExponent("0e-40"), false, 28},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.value.IsZero());
    EXPECT_EQ(c.value.IsNegative(), c.negative) << c.value.ToString();
    EXPECT_EQ(c.value.Scale(), c.scale) << c.value.ToString();
  }
  EXPECT_EQ(D("-0.0").ToString(), "0.0");
}

TEST(DecimalTest, RoundingFamilies) {
  // One input with its result under each of the four functions. The negative ties tell them apart:
  // -2.5 goes to -2 by Round (even) and by Truncate and Ceiling, but to -3 by Floor.
  struct Case {
    const char* value;
    const char* round;
    const char* truncate;
    const char* floor;
    const char* ceiling;
  };
  const Case cases[] = {
      {"2.5", "2", "2", "2", "3"},      {"3.5", "4", "3", "3", "4"}, {"-2.5", "-2", "-2", "-3", "-2"},
      {"-3.7", "-4", "-3", "-4", "-3"}, {"0.5", "0", "0", "0", "1"}, {"7", "7", "7", "7", "7"},
  };
  for (const Case& c : cases) {
    const Decimal v = D(c.value);
    EXPECT_EQ(Decimal::Round(v).ToString(), c.round) << c.value;
    EXPECT_EQ(Decimal::Truncate(v).ToString(), c.truncate) << c.value;
    EXPECT_EQ(Decimal::Floor(v).ToString(), c.floor) << c.value;
    EXPECT_EQ(Decimal::Ceiling(v).ToString(), c.ceiling) << c.value;
  }
  // The dropped digits 45 are less than half of the last kept place, so this rounds down and is no
  // tie.
  EXPECT_EQ(Decimal::Round(D("1.2345"), 2).ToString(), "1.23");
  // Here the dropped digits are exactly half, and the tie goes from the odd 1.23 to the even 1.24.
  EXPECT_EQ(Decimal::Round(D("1.2350"), 2).ToString(), "1.24");
  // Asking for more decimals than the value has does not pad it: scale 1 stays 1.
  EXPECT_EQ(Decimal::Round(D("1.5"), 3).ToString(), "1.5");
  // The number of decimals is bound to the scale's range 0..28; both sides of it are tried.
  EXPECT_THROW(Decimal::Round(D("1.5"), 29), std::out_of_range);
  EXPECT_THROW(Decimal::Round(D("1.5"), -1), std::out_of_range);
}

TEST(DecimalTest, ComparesByValue) {
  EXPECT_EQ(D("1.0"), D("1.00"));
  // Neither the sign bit of a zero nor its scale takes part in the comparison.
  EXPECT_EQ(D("-0.0"), D("0"));
  EXPECT_LT(D("-1"), D("-0.5"));
  EXPECT_LT(D("0.9999999999999999999999999999"), Decimal(1));
  // Both operands have the same 96-bit mantissa and differ in scale alone, so a comparison that
  // skipped the scales would call them equal.
  EXPECT_GT(Decimal::MaxValue, D("7922816251426433759354395033.5"));
  EXPECT_LT(Decimal::MinValue, Decimal(0));
}

TEST(DecimalTest, ParseAndToString) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Digits beyond what fits are rounded, ties to even: ...334.5 becomes ...334, and 5 in the 29th
  // decimal place becomes zero while 6 there becomes 1 in the 28th. Commas are skipped wherever
  // they follow a digit, even doubled or at the end.
  const Case cases[] = {
      {"1.50", "1.50"},
      {" 12- ", "-12"},
      {"+3", "3"},
      {"1,,2,", "12"},
      {".5", "0.5"},
      {"5.", "5"},
      {"00012.3400", "12.3400"},
      {"79228162514264337593543950334.5", "79228162514264337593543950334"},
      {"1.0000000000000000000000000000000", "1.0000000000000000000000000000"},
      {"0.00000000000000000000000000006", "0.0000000000000000000000000001"},
      {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(D(c.text).ToString(), c.expected) << c.text;
  // NULs after the number are ignored, anything else is not.
  EXPECT_EQ(Decimal::Parse(std::string_view("12\0\0", 4)).ToString(), "12");
  // The explicit length 4 carries the x behind the NUL into the view; built from the literal
  // alone, the view would end at "12" and parse.
  EXPECT_THROW(Decimal::Parse(std::string_view("12\0x", 4)), std::invalid_argument);

  // A sign may stand on one side, directly against the number, and a comma needs a digit before
  // it. Text with an exponent is refused as bad text before its size matters, so "1e400" is no
  // overflow here.
  for (const char* bad : {"",     " ",  "-",   "+-1", "- 1", "1-2", "1e", "1e+", "1.2.3", ",1",     "1 2",  "(1)",
                          "0x10", "1$", "--1", "1-+", "abc", "1..", ".",  "1e5", "1E5",   "2.5e-3", "1e400"}) {
    EXPECT_THROW(D(bad), std::invalid_argument) << bad;
  }
  // The tie's even neighbour is 2^96, one above the largest magnitude, so rounding up leaves the
  // range; the same text ending in 334.5 still fits.
  EXPECT_THROW(D("79228162514264337593543950335.5"), std::overflow_error);
}

// The exponent form: the digits scaled by it, exactly, the scale kept.
TEST(DecimalTest, ParseWithExponent) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The exponent is taken off the scale: "1.50e1" goes from scale 2 to 1 and gives 15.0, and
  // "0.000e2" from 3 to 1. When the scale would fall below zero the mantissa grows instead:
  // "1.5E+2" becomes 150 at scale 0.
  const Case cases[] = {
      {"1e5", "100000"},
      {"1E5", "100000"},
      {"2.5e-3", "0.0025"},
      {"1e-3", "0.001"},
      {"1.5E+2", "150"},
      {"1.50e1", "15.0"},
      {"-1.25e-1", "-0.125"},
      {"0.000e2", "0.0"},
      {"6e-29", "0.0000000000000000000000000001"},
      {"5e-29", "0.0000000000000000000000000000"},
      {"12", "12"},
      {" 1,000.5 ", "1000.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decimal::ParseWithExponent(c.text).ToString(), c.expected) << c.text;
  // An exponent needs digits right after the e or its sign, must be whole, and needs a number
  // before it.
  for (const char* bad : {"1e", "1e+", "e5", "1e5.0", "1e 5"}) {
    EXPECT_THROW(Decimal::ParseWithExponent(bad), std::invalid_argument) << bad;
  }
  // Well-formed text that is too large is an overflow, not bad text: the largest value is about
  // 7.9e28.
  EXPECT_THROW(Decimal::ParseWithExponent("1e29"), std::overflow_error);
  EXPECT_THROW(Decimal::ParseWithExponent("1e400"), std::overflow_error);
}

TEST(DecimalTest, FloatConversionKeepsSevenDigits) {
  struct Case {
    float value;
    const char* expected;
  };
  // The seven digits are rounded, not cut: 123456789.0f is stored as 123456792 and comes out as
  // 123456800. A value too small for 28 decimals, such as 1e-30f, becomes zero without an
  // exception.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1.15f, "1.15"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {0.3f, "0.3"},
      {1e10f, "10000000000"},
      {123456789.0f, "123456800"},
      {0.0f, "0"},
      {1e-30f, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.expected) << c.value;
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToString(), "0.333333333333333");
  EXPECT_THROW(Decimal::FromFloat(1e30f), std::overflow_error);
  // NaN is reported with the same exception type as an infinity or a value out of range.
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(DecimalTest, IntConversionTruncates) {
  EXPECT_EQ(D("2.9").ToInt32(), 2);
  EXPECT_EQ(D("-2.9").ToInt32(), -2);
  // The fraction is dropped before the range is checked, so a value slightly above the largest int
  // still converts.
  EXPECT_EQ(D("2147483647.9").ToInt32(), 2147483647);
  // Written as a difference because 2147483648 does not fit an int, so negating that literal would
  // not give an int constant.
  EXPECT_EQ(D("-2147483648.9").ToInt32(), -2147483647 - 1);
  EXPECT_THROW(D("2147483648").ToInt32(), std::overflow_error);
  EXPECT_THROW(D("-2147483649").ToInt32(), std::overflow_error);
  // The smallest int64 has no positive counterpart, so its magnitude 2^63 must be formed in
  // unsigned arithmetic. The braces pick the int64_t constructor even where long long is a
  // different type.
  EXPECT_EQ(Decimal(int64_t{-9223372036854775807LL - 1}).ToInt64(), -9223372036854775807LL - 1);
  EXPECT_EQ(Decimal(-2147483647 - 1).ToString(), "-2147483648");
}

}  // namespace
}  // namespace Raid
