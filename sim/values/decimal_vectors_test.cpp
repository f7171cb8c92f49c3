// Replays the runtime's own decimal results (sim/values/testdata/decimal_vectors.txt,
// written by tools/oracle/generate.sh) against Raid::Decimal, bit for bit:
// mantissa, scale and the sign of zero.
#include "sim/values/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/values/golden_vectors.h"

namespace Raid {
namespace {

// <sign><scale>:<hex mantissa>
Decimal Dec(const std::string& s) {
  // The sign character is required, as the scale is read from index 1 on: "-2:96" is mantissa 0x96
  // = 150 at scale 2, so -1.50.
  const size_t colon = s.find(':');
  const int scale = std::stoi(s.substr(1, colon - 1));
  const std::string hex = s.substr(colon + 1);
  uint32_t words[3] = {0, 0, 0};
  // Takes groups of eight digits from the right end, low word first. For "1FFFFFFFFF" the first
  // round reads the last eight digits, the second the remaining "1F", and the high word stays 0.
  for (size_t w = 0; w < 3 && 8 * w < hex.size(); ++w) {
    const size_t end = hex.size() - 8 * w;
    const size_t begin = end > 8 ? end - 8 : 0;
    words[w] = static_cast<uint32_t>(std::stoul(hex.substr(begin, end - begin), nullptr, 16));
  }
  return Decimal::FromParts(words[0], words[1], words[2], s[0] == '-', scale);
}

// The reverse of Dec. The highest nonzero word is printed without leading zeros and the words
// below it are padded to eight digits, so equal mantissas give equal text: words 1, 0, 5 from high
// to low become "10000000000000005".
std::string Enc(Decimal d) {
  std::ostringstream hex;
  hex << std::uppercase << std::hex;
  if (d.Hi() != 0) {
    hex << d.Hi();
    // A stream's width holds for one insertion, so it is set again before each lower word; the
    // fill character stays.
    hex.width(8);
    hex.fill('0');
    hex << d.Mid();
    hex.width(8);
    hex << d.Lo();
  } else if (d.Mid() != 0) {
    hex << d.Mid();
    hex.width(8);
    hex.fill('0');
    hex << d.Lo();
  } else {
    hex << d.Lo();
  }
  // A second stream, because the first is in hex mode and would print scale 28 as 1C.
  std::ostringstream out;
  out << (d.IsNegative() ? '-' : '+') << d.Scale() << ':' << hex.str();
  return out.str();
}

// Turns the three exceptions Decimal reports into the marks used in the vectors, so a refusal is
// compared like a result. Other exception types pass through to the caller.
template <class F>
std::string Outcome(F f) {
  try {
    return f();
  } catch (const std::overflow_error&) {
    return "!O";
  } catch (const std::domain_error&) {
    return "!Z";
  } catch (const std::invalid_argument&) {
    return "!F";
  }
}

// Input text is in hex so that blanks and NULs in it survive the splitting of a line at white
// space. An empty text is written "-", since an empty field would vanish in that split.
std::string Unhex(const std::string& hex) {
  std::string out;
  if (hex == "-") return out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// The fields are the operation, its operands and last the expected result, which is not used here.
// Letter case matters: "r" rounds to a given number of decimals, "R" to a whole number.
std::string Compute(const std::vector<std::string>& f) {
  const std::string& op = f[0];
  if (op.size() == 1 && std::strchr("+-*/%c", op[0]) != nullptr) {
    // Decoded outside Outcome, so that an invalid_argument from a malformed operand is not taken
    // for the "!F" of the operation itself.
    const Decimal a = Dec(f[1]);
    const Decimal b = Dec(f[2]);
    return Outcome([&] {
      switch (op[0]) {
        case '+':
          return Enc(a + b);
        case '-':
          return Enc(a - b);
        case '*':
          return Enc(a * b);
        case '/':
          return Enc(a / b);
        case '%':
          return Enc(a % b);
        default:
          return std::to_string(Decimal::Compare(a, b));
      }
    });
  }
  if (op == "r") return Enc(Decimal::Round(Dec(f[1]), std::stoi(f[2])));
  if (op == "s") return Dec(f[1]).ToString();
  if (op == "p") return Outcome([&] { return Enc(Decimal::ParseWithExponent(Unhex(f[1]))); });
  if (op == "P") return Outcome([&] { return Enc(Decimal::Parse(Unhex(f[1]))); });
  if (op == "f") {
    // Floats travel as their bits, which keeps NaNs, the sign of zero and subnormals exact;
    // decimal text could lose them.
    const auto bits = static_cast<uint32_t>(std::stoul(f[1], nullptr, 16));
    return Outcome([&] { return Enc(Decimal::FromFloat(std::bit_cast<float>(bits))); });
  }
  if (op == "d") {
    const auto bits = static_cast<uint64_t>(std::stoull(f[1], nullptr, 16));
    return Outcome([&] { return Enc(Decimal::FromDouble(std::bit_cast<double>(bits))); });
  }
  const Decimal a = Dec(f[1]);
  return Outcome([&]() -> std::string {
    switch (op[0]) {
      case 'R':
        return Enc(Decimal::Round(a));
      case 'T':
        return Enc(Decimal::Truncate(a));
      case 'F':
        return Enc(Decimal::Floor(a));
      case 'C':
        return Enc(Decimal::Ceiling(a));
      case 'N':
        return Enc(-a);
      case 'I':
        return std::to_string(a.ToInt32());
      case 'L':
        return std::to_string(a.ToInt64());
      case 'G': {
        std::ostringstream s;
        // The result goes back as bits too, in hex without leading zeros, so -0.0f gives 80000000
        // and differs from 0.
        s << std::hex << std::bit_cast<uint32_t>(a.ToFloat());
        return s.str();
      }
      default: {
        std::ostringstream s;
        s << std::hex << std::bit_cast<uint64_t>(a.ToDouble());
        return s.str();
      }
    }
  });
}

TEST(DecimalVectorsTest, MatchTheRuntime) {
  const GoldenVectors vectors = ReadGoldenVectors("decimal_vectors.txt");
  // Without the file there would be no lines, and the loop below would pass over nothing.
  ASSERT_TRUE(vectors.found) << "missing sim/values/testdata/decimal_vectors.txt";
  EXPECT_NE(vectors.provenance, "") << "the file does not say which runtime wrote it";
  std::map<std::string, int> cases;
  std::map<std::string, int> failures;
  std::set<std::string> inputs;
  for (const std::string& line : vectors.lines) {
    std::vector<std::string> fields;
    std::istringstream words(line);
    // ToString results never contain spaces, so splitting on them is safe.
    for (std::string w; words >> w;) fields.push_back(w);
    // Operation, at least one operand and the expected result; Compute indexes the fields without
    // checking.
    ASSERT_GE(fields.size(), 3u) << line;
    const std::string expected = fields.back();
    const std::string actual = Compute(fields);
    ++cases[fields[0]];
    // Operation and first operand together form the key, such as "f 80000000", that the checks
    // after the loop look up.
    inputs.insert(fields[0] + " " + fields[1]);
    // The count goes up on each mismatch, but the first five per operation are printed, so a broad
    // failure stays readable.
    if (actual != expected && ++failures[fields[0]] <= 5) ADD_FAILURE() << line << " -> got " << actual;
  }
  // Every kind of operation is present in the vectors.
  for (const char* op :
       {"+", "-", "*", "/", "%", "c", "R", "T", "F", "C", "N", "I", "L", "D", "G", "r", "s", "p", "P", "f", "d"}) {
    // An operation with no lines would have no failures either, and so would seem to match.
    EXPECT_GT(cases[op], 0) << op;
    EXPECT_EQ(failures[op], 0) << op << ": " << failures[op] << " of " << cases[op] << " differ";
  }
  // And so are the special floats and doubles, made from their bits: both
  // zeros, NaNs of both signs, infinities, subnormals.
  for (const char* input : {"f 0", "f 80000000", "f 7fc00000", "f ffc00000", "f 7f800000", "f ff800000", "f 1",
                            "f 80000001", "d 0", "d 8000000000000000", "d 7ff8000000000000", "d fff8000000000000",
                            "d 7ff0000000000000", "d fff0000000000000", "d 1", "d 8000000000000001"}) {
    EXPECT_EQ(inputs.count(input), 1u) << input;
  }
  // The plain parse's refusals of an exponent: "1e5", "1E5", "2.5e-3".
  for (const char* input : {"P 316535", "P 314535", "P 322e35652d33"}) EXPECT_EQ(inputs.count(input), 1u) << input;
}

}  // namespace
}  // namespace Raid
