/*
 * Pins the generator to known numbers, to the count of internal samples each call uses up, and to
 * sequences recorded in a file. The count matters as much as the values: one extra or missing draw
 * shifts every later number of the same seed. SamplesDrawn measures it from outside, through the
 * public calls alone. The replay keeps one generator per line and tallies seeds and kinds of call,
 * so a vector file that lost coverage fails too.
 */
#include "sim/values/deterministic_random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/values/golden_vectors.h"

namespace {

TEST(DeterministicRandomTest, KnownSequences) {
  DeterministicRandom zero(0);
  EXPECT_EQ(zero.Next(), 1559595546);
  EXPECT_EQ(zero.Next(), 1755192844);

  DeterministicRandom percent(0);
  // Each value is the raw sample scaled into the range: 1559595546 * 4.656612875245797e-10 is
  // about 0.726, so the first draw is 72, and 1755192844 gives about 0.817, hence 81.
  for (int expected : {72, 81, 76, 55, 20}) EXPECT_EQ(percent.Next(0, 100), expected);

  // The seed's sign is dropped, and the smallest int counts as the largest.
  const std::pair<int32_t, int32_t> sameSequence[] = {{1, -1}, {INT32_MAX, INT32_MIN}, {42, -42}};
  for (const auto& [a, b] : sameSequence) {
    DeterministicRandom ra(a);
    DeterministicRandom rb(b);
    // A hundred draws go past the 55 that FreshSample serves, so both paths of InternalSample are
    // compared.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ra.Next(), rb.Next()) << a << " vs " << b << " at " << i;
  }
  EXPECT_EQ(DeterministicRandom(1).Next(), 534011718);
}

// How many internal samples a call draws: the next Next() of a generator
// that made the call matches the reference advanced by that many draws.
int SamplesDrawn(void (*call)(DeterministicRandom&)) {
  DeterministicRandom probe(7);
  call(probe);
  const int32_t after = probe.Next();
  DeterministicRandom reference(7);
  // The reference stands n draws in. A copy makes the trial draw, so that looking does not advance
  // the reference itself. The smallest n that matches is returned, and -1 when none up to 16 does.
  for (int n = 0; n <= 16; ++n) {
    DeterministicRandom copy = reference;
    if (copy.Next() == after) return n;
    reference.Next();
  }
  return -1;
}

TEST(DeterministicRandomTest, SamplesDrawnPerCall) {
  // An empty range still costs a draw, since Sample() runs before the result is found equal to
  // maxValue.
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { EXPECT_EQ(r.Next(5, 5), 5); }), 1);
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { r.Next(0, 2); }), 1);
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { r.Next(INT32_MIN, INT32_MAX); }), 2);
  // The narrowest range that needs two samples: INT32_MAX - (-1) is 2147483648, one above the
  // limit. The next check sits exactly on the limit and needs one.
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { r.Next(-1, INT32_MAX); }), 2);
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { r.Next(0, INT32_MAX); }), 1);
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) {
              uint8_t bytes[4];
              r.NextBytes(bytes, 4);
            }),
            4);
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { r.NextBytes(nullptr, 0); }), 0);
  // The throw is caught inside the lambda, so the probe lives on and its next draw shows that
  // nothing was consumed.
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { EXPECT_THROW(r.Next(3, 2), std::out_of_range); }), 0);
  EXPECT_EQ(SamplesDrawn([](DeterministicRandom& r) { EXPECT_THROW(r.NextBytes(nullptr, 3), std::invalid_argument); }),
            0);
}

TEST(DeterministicRandomTest, ErrorsNameTheArgument) {
  DeterministicRandom r(1);
  try {
    r.Next(3, 2);
    // Reached only when the call returned normally; FAIL also leaves the test, so the second half
    // does not run then.
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("minValue"), std::string::npos);
  }
  try {
    r.NextBytes(nullptr, 1);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("buffer"), std::string::npos);
  }
}

// The ranged Next goes through the virtual Sample.
TEST(DeterministicRandomTest, RangedNextUsesSample) {
  struct Fixed : DeterministicRandom {
    Fixed() : DeterministicRandom(0) {}
    double Sample() override { return 0.5; }
  } fixed;
  // 0 + 0.5 * 10 is 5; below, -10 + 0.5 * 20 is 0.
  EXPECT_EQ(fixed.Next(0, 10), 5);
  EXPECT_EQ(fixed.Next(-10, 10), 0);
}

// What the arguments of a ranged call exercise.
const char* RangeKind(int32_t min, int32_t max) {
  // Widened before subtracting, because INT32_MAX - INT32_MIN does not fit in 32 bits.
  const int64_t range = int64_t{max} - min;
  if (range < 0) return "Next(min > max)";
  if (range == 0) return "Next(min == max)";
  return range > INT32_MAX ? "Next(range above 2^31 - 1)" : "Next(min, max)";
}

// Replays the runtime's own sequences: sim/values/testdata/random_vectors.txt.
TEST(DeterministicRandomTest, MatchesTheRuntime) {
  const Raid::GoldenVectors vectors = Raid::ReadGoldenVectors("random_vectors.txt");
  ASSERT_TRUE(vectors.found);
  EXPECT_NE(vectors.provenance, "") << "the file does not say which runtime wrote it";
  std::set<int32_t> seeds;
  std::map<std::string, int> kinds;
  for (const std::string& line : vectors.lines) {
    std::istringstream tokens(line);
    int32_t seed = 0;
    ASSERT_TRUE(tokens >> seed) << line;
    DeterministicRandom r(seed);
    seeds.insert(seed);
    int call = 0;
    // Each token is a call and its expected result around '='. The calls of a line share one
    // generator, so their order matters.
    for (std::string t; tokens >> t; ++call) {
      const size_t eq = t.find('=');
      const std::string head = t.substr(0, eq);
      const std::string expected = t.substr(eq + 1);
      std::string actual;
      if (head == "N") {
        actual = std::to_string(r.Next());
        ++kinds["Next()"];
      } else if (head == "S") {
        std::ostringstream s;
        // Compares the bits of the double, so a difference in the last place fails where decimal
        // text could hide it.
        s << std::hex << std::bit_cast<uint64_t>(r.Sample());
        actual = s.str();
        ++kinds["Sample"];
      } else if (head[0] == 'R') {
        const size_t colon = head.find(':', 2);
        const auto min = static_cast<int32_t>(std::stol(head.substr(2, colon - 2)));
        const auto max = static_cast<int32_t>(std::stol(head.substr(colon + 1)));
        // Counted before the call, so that draws that throw are tallied as well.
        ++kinds[RangeKind(min, max)];
        try {
          actual = std::to_string(r.Next(min, max));
        } catch (const std::out_of_range&) {
          // The file writes "!" for a call that throws; the line then goes on with the same
          // generator.
          actual = "!";
        }
      } else {
        const size_t n = std::stoul(head.substr(2));
        std::vector<uint8_t> bytes(n);
        r.NextBytes(bytes.data(), n);
        std::ostringstream s;
        s << std::hex;
        // Two digits per byte, so 10 becomes "0a"; without the cast a byte would print as a
        // character.
        for (uint8_t b : bytes) s << (b < 16 ? "0" : "") << static_cast<int>(b);
        actual = s.str();
        ++kinds[n == 0 ? "NextBytes(0)" : "NextBytes"];
      }
      ASSERT_EQ(actual, expected) << "seed " << seed << ", call " << call << ": " << t;
    }
  }
  EXPECT_GT(seeds.size(), 50u);
  // The seeds whose sign handling differs, and every kind of call.
  for (const int32_t seed : {0, 1, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(seeds.count(seed), 1u) << seed;
  // The seeds on the edges of a wrap around 32 bits in the seeding, each the
  // only one to show an off-by-one in where the generator puts that edge.
  for (const int32_t seed : {1333158113, -1235545220, 614279151, -1235228408}) {
    EXPECT_EQ(seeds.count(seed), 1u) << seed;
  }
  for (const char* kind : {"Next()", "Sample", "Next(min > max)", "Next(min == max)", "Next(range above 2^31 - 1)",
                           "Next(min, max)", "NextBytes(0)", "NextBytes"}) {
    // A kind that never occurred reads as 0 here, since the map's indexer inserts it.
    EXPECT_GT(kinds[kind], 0) << kind;
  }
}

}  // namespace
