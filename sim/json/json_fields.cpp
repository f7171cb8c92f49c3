/*
 * Converts the stored text of JSON numbers into integers, floats and decimals, and turns misfits
 * into JsonError. Integers take a fast path through from_chars and fall back to Decimal when the
 * text has a fraction or an exponent. No path is added here: the callers in the header prepend
 * member names and indexes while the error passes through them.
 */
#include "sim/json/json_fields.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace Raid::Json {
namespace {

const std::string& NumberText(const Value& json, std::string_view expected) {
  if (json.GetType() != Value::Type::Number) ThrowWrongType(expected, json);
  return json.Text();
}

[[noreturn]] void ThrowOutOfRange(const Value& json) { throw JsonError("number " + json.Text() + " is out of range"); }

// A number written with a fraction or an exponent that still names a whole
// value ("3.0", "1e2") is accepted where an integer is expected.
Decimal IntegralDecimal(const Value& json) {
  Decimal value;
  try {
    // The decimal type reports trouble with standard exceptions; they are translated here because
    // the readers up the stack catch only JsonError to add the path.
    value = Decimal::ParseWithExponent(json.Text());
  } catch (const std::overflow_error&) {
    ThrowOutOfRange(json);
  } catch (const std::invalid_argument&) {
    throw JsonError("number " + json.Text() + " is not a whole number");
  }
  // Truncation changes a value only if it has a fractional part: 3.0 passes, 3.5 is refused.
  if (Decimal::Truncate(value) != value) throw JsonError("number " + json.Text() + " is not a whole number");
  return value;
}

}  // namespace

void ThrowWrongType(std::string_view expected, const Value& found) {
  throw JsonError("expected " + std::string(expected) + ", found " + std::string(DescribeType(found.GetType())));
}

int64_t ReadInteger(const Value& json, int64_t min, int64_t max) {
  const std::string& text = NumberText(json, "an integer");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) ThrowOutOfRange(json);
  // from_chars stops at the first character that cannot belong to an integer, so "1e2" yields 1
  // with end at the "e". The leftover text sends it to the decimal route, which gives 100.
  if (error != std::errc() || end != text.data() + text.size()) {
    const Decimal whole = IntegralDecimal(json);
    try {
      value = whole.ToInt64();
    } catch (const std::overflow_error&) {
      ThrowOutOfRange(json);
    }
  }
  // Applies the target type's own limits: 300 fits int64 but is refused for an int8 field.
  if (value < min || value > max) ThrowOutOfRange(json);
  return value;
}

uint64_t ReadUnsigned(const Value& json) {
  const std::string& text = NumberText(json, "an unsigned integer");
  // Any leading minus is refused, "-0.0" included, so the decimal route below sees no negative
  // values.
  if (!text.empty() && text.front() == '-') ThrowOutOfRange(json);
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) ThrowOutOfRange(json);
  if (error != std::errc() || end != text.data() + text.size()) {
    const Decimal whole = IntegralDecimal(json);
    // Checked before the conversion because ToInt64 can throw std::overflow_error, which nothing
    // here would translate.
    if (whole > Decimal(std::numeric_limits<int64_t>::max())) ThrowOutOfRange(json);
    value = static_cast<uint64_t>(whole.ToInt64());
  }
  return value;
}

float ReadFloat(const Value& json) {
  const std::string& text = NumberText(json, "a number");
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too small for a float reads as zero, as the runtime's parser does;
    // too large is an error.
    double wide = 0;
    const auto widened = std::from_chars(text.data(), text.data() + text.size(), wide);
    // The float error code does not tell underflow from overflow, so the magnitude as a double
    // decides: 1e-50 becomes 0, -1e-50 becomes -0, and 1e50 throws.
    if (widened.ec == std::errc() && std::fabs(wide) < 1.0) return std::signbit(wide) ? -0.0f : 0.0f;
    ThrowOutOfRange(json);
  }
  if (error != std::errc() || end != text.data() + text.size()) throw JsonError("malformed number " + text);
  // from_chars also accepts spellings of infinity and NaN, which this turns away.
  if (!std::isfinite(value)) ThrowOutOfRange(json);
  return value;
}

Decimal ReadDecimal(const Value& json) {
  const std::string& text = NumberText(json, "a number");
  try {
    // JSON writes large and small numbers with an exponent: read it from the
    // digits, never through double.
    return Decimal::ParseWithExponent(text);
  } catch (const std::overflow_error&) {
    ThrowOutOfRange(json);
  } catch (const std::invalid_argument&) {
    throw JsonError("malformed number " + text);
  }
}

}  // namespace Raid::Json
