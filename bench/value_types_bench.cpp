// Speed of the runtime value types on the operations a match does most:
// decimal add, multiply and divide on amounts and percentages and on
// full-precision operands, quotients of small amounts that do not
// terminate, products that must be rounded, the largest mantissas and widest
// scales (sums across scales, products, endless quotients), full-precision
// operands with high scales whose products and quotients are rounded across
// many digits, and ranged random draws. Compare with
// tools/oracle/decimal_timing.cs, the same operations on the runtime.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "sim/values/decimal.h"
#include "sim/values/deterministic_random.h"

namespace {

using Raid::Decimal;

// Pairs of operands, cycled through so nothing folds.
struct Operands {
  std::array<Decimal, 8> a;
  std::array<Decimal, 8> b;
};

Operands Amounts() {  // amounts and percentages of a fight
  return {{Decimal(1250), Decimal::Parse("1234.50"), Decimal(87), Decimal::Parse("300.25"), Decimal(4000),
           Decimal::Parse("12.5"), Decimal(999), Decimal::Parse("0.75")},
          {Decimal::Parse("0.15"), Decimal::Parse("99.25"), Decimal(100), Decimal::Parse("1.5"), Decimal::Parse("0.35"),
           Decimal(3), Decimal::Parse("0.5"), Decimal(400)}};
}

Operands FullPrecision() {  // 28-29 significant digits, mixed scales
  return {{Decimal(1) / Decimal(3), Decimal(2) / Decimal(3), Decimal(1) / Decimal(7),
           Decimal::Parse("3.141592653589793238462643383"), Decimal(10) / Decimal(3),
           Decimal::Parse("12345678901234567.890123456789"), Decimal(5) / Decimal(9),
           Decimal::Parse("0.1234567890123456789012345678")},
          {Decimal(2) / Decimal(3), Decimal(1) / Decimal(7), Decimal::Parse("2.718281828459045235360287471"),
           Decimal(7) / Decimal(3), Decimal(1) / Decimal(9), Decimal::Parse("9876543210.9876543210987654"),
           Decimal(3) / Decimal(11), Decimal(11) / Decimal(13)}};
}

// Quotients of small amounts that do not terminate: a share of health, a
// ratio of two five-digit amounts. Every one is extended to 28-29 digits and
// rounded.
Operands SmallQuotients() {
  return {{Decimal(42446), Decimal::Parse("-5940.0"), Decimal(12500), Decimal(87), Decimal(3000),
           Decimal::Parse("15.5"), Decimal::Parse("999.5"), Decimal(250)},
          {Decimal(28978), Decimal::Parse("779.06"), Decimal(37), Decimal(7), Decimal::Parse("0.9"), Decimal(11),
           Decimal(13), Decimal::Parse("0.3")}};
}

// 28-digit operands whose exact products (about 56 digits) must be rounded
// back to 28-29.
Operands RoundedProducts() {
  return {{Decimal(1) / Decimal(3), Decimal(2) / Decimal(3), Decimal(1) / Decimal(7),
           Decimal::Parse("3.141592653589793238462643383"), Decimal::Parse("1.414213562373095048801688724"),
           Decimal(10) / Decimal(3), Decimal(5) / Decimal(9), Decimal::Parse("-2.718281828459045235360287471")},
          {Decimal(2) / Decimal(7), Decimal(3) / Decimal(11), Decimal::Parse("2.718281828459045235360287471"),
           Decimal(7) / Decimal(3), Decimal::Parse("0.5772156649015328606065120901"), Decimal(1) / Decimal(9),
           Decimal(11) / Decimal(13), Decimal::Parse("1.618033988749894848204586834")}};
}

// The widest operands in addition: the largest mantissas, scales up to 28
// apart, sums that no longer fit and must be rounded.
Operands MixedScaleSums() {
  return {{Decimal::Parse("79228162514264337593543950335"), Decimal::Parse("1.0000000000000000000000000001"),
           Decimal::Parse("12345678901234567890.123"), Decimal::Parse("0.0000000000000000000000000001"),
           Decimal::Parse("-9999999999999999999999999999"), Decimal::Parse("3.1415926535897932384626433832"),
           Decimal::Parse("500000000000000000000000"), Decimal::Parse("0.5")},
          {Decimal::Parse("-0.5"), Decimal::Parse("12345678901234567890"),
           Decimal::Parse("0.0000000000000000123456789"), Decimal::Parse("7922816251426433759354395033.5"),
           Decimal::Parse("0.0000000000000000000000000005"), Decimal::Parse("-27182818284590452353602874.71"),
           Decimal::Parse("0.000000000000000000000000001"), Decimal::Parse("-7922816251426433759354395033")}};
}

// Products of the largest mantissas and the widest scales.
Operands LargestProducts() {
  return {{Decimal::Parse("79228162514264337593543950335"), Decimal::Parse("-79228162514264337593543950335"),
           Decimal::Parse("7.9228162514264337593543950335"), Decimal::Parse("0.0000000000000079228162514264"),
           Decimal::Parse("39614081257132168796771975167"), Decimal::Parse("1.9999999999999999999999999999"),
           Decimal::Parse("-0.9999999999999999999999999999"), Decimal::Parse("28147497671065.5")},
          {Decimal::Parse("0.9999999999999999999999999999"), Decimal::Parse("0.5"),
           Decimal::Parse("7.9228162514264337593543950335"), Decimal::Parse("1234567.8901234567890123456789"),
           Decimal::Parse("1.5"), Decimal::Parse("1.9999999999999999999999999999"),
           Decimal::Parse("-0.9999999999999999999999999999"), Decimal::Parse("281474976710656.5")}};
}

// Quotients that never terminate, from the widest and the largest operands:
// each is carried to 28-29 digits and rounded.
Operands EndlessQuotients() {
  return {{Decimal(1), Decimal(2), Decimal::Parse("79228162514264337593543950335"),
           Decimal::Parse("0.0000000000000000000001"), Decimal::Parse("7.9228162514264337593543950335"),
           Decimal::Parse("-12345678901234567890.123456789"), Decimal(22), Decimal(1000000)},
          {Decimal(3), Decimal(7), Decimal::Parse("3.3"), Decimal(7), Decimal::Parse("0.0000000000000000000000000013"),
           Decimal::Parse("9876543.21"), Decimal(7), Decimal::Parse("0.0000017")}};
}

// Full-precision operands, 28-29 significant digits with 24-25 of them after
// the point, of both signs: the products have 56-58 digits and drop 26-28 of
// them; three are ties, rounded to the even neighbour.
Operands HighScaleProducts() {
  return {{Decimal::Parse("3141.592653589793238462643383"), Decimal::Parse("-1414.213562373095048801688724"),
           Decimal::Parse("1618.033988749894848204586834"), Decimal::Parse("-2236.067977499789696409173669"),
           Decimal::Parse("14519.637969263428175480750080"), Decimal::Parse("1877.806048022128856290820096"),
           Decimal::Parse("-6931.471805599453094172321215"), Decimal::Parse("630.8918436832331360599277568")},
          {Decimal::Parse("-271.8281828459045235360287471"), Decimal::Parse("577.2156649015328606065120901"),
           Decimal::Parse("1732.050807568877293527446342"), Decimal::Parse("-3162.277660168379331998893544"),
           Decimal::Parse("215.8980555832386016845703125"), Decimal::Parse("-2540.243203938007354736328125"),
           Decimal::Parse("301.0299956639811952137388947"), Decimal::Parse("-1942.3378743231296539306640625")}};
}

// A full-precision operand by one of 11 to 29 digits: products that drop
// from 10 to 28 digits, five of them ties.
Operands ProductScaleDrops() {
  return {{Decimal::Parse("43410.388584575932663743366656"), Decimal::Parse("7947.313201764421639614939136"),
           Decimal::Parse("-451.5185822997137026919694336"), Decimal::Parse("8616.148758378724604415836160"),
           Decimal::Parse("3407.740649117275683687497728"), Decimal::Parse("3141.592653589793238462643383"),
           Decimal::Parse("2.718281828459045235360287471"), Decimal::Parse("-0.5772156649015328606065120901")},
          {Decimal::Parse("1.6279296875"), Decimal::Parse("-5.953704833984375"),
           Decimal::Parse("3.68877315521240234375"), Decimal::Parse("5.598910868167877197265625"),
           Decimal::Parse("-204.774417579174041748046875"), Decimal::Parse("2.718281828459"),
           Decimal::Parse("-1.414213562373095"), Decimal::Parse("0.6931471805599453094172321215")}};
}

// Quotients of the same kind of operands, carried to 28-29 digits and
// rounded; three are ties, exact one digit further.
Operands HighScaleQuotients() {
  return {{Decimal::Parse("3141.592653589793238462643383"), Decimal::Parse("-1414.213562373095048801688724"),
           Decimal::Parse("1618.033988749894848204586834"), Decimal::Parse("6666.989210642132522650780563"),
           Decimal::Parse("-2236.067977499789696409173669"), Decimal::Parse("75897.759849609277277307481291"),
           Decimal::Parse("6931.471805599453094172321215"), Decimal::Parse("35176.691967267236803659942315")},
          {Decimal::Parse("-271.8281828459045235360287471"), Decimal::Parse("577.2156649015328606065120901"),
           Decimal::Parse("1732.050807568877293527446342"), Decimal::Parse("6389.785203146445700246536192"),
           Decimal::Parse("-3162.277660168379331998893544"), Decimal::Parse("-863.0533083946977869764231168"),
           Decimal::Parse("301.0299956639811952137388947"), Decimal::Parse("4150.1667818389025141009940480")}};
}

// Quotients whose scale is far from the operands': a high-scale dividend
// by a divisor of few places and the other way round, quotients that end
// only 10 to 28 digits past what fits, and ties.
Operands QuotientScaleDrops() {
  return {{Decimal::Parse("0.5772156649015328606065120901"), Decimal::Parse("-2.718281828459045235360287471"),
           Decimal::Parse("7631.7559117041953480541237777"), Decimal::Parse("12345.678901234567890123456789"),
           Decimal::Parse("-9.87654321"), Decimal::Parse("299792458"),
           Decimal::Parse("-1.6180339887498948482045868343"), Decimal::Parse("161.8033988749894848204586834")},
          {Decimal::Parse("3.14159"), Decimal::Parse("1234567.891"), Decimal::Parse("1575.2480480431509385911468032"),
           Decimal::Parse("0.000000000001099511627776"), Decimal::Parse("0.0000000000000000000000004096"),
           Decimal::Parse("-0.0000000000000000000667"), Decimal::Parse("1073741824"),
           Decimal::Parse("-0.000000000000000000000000003")}};
}

template <class Op>
void Run(benchmark::State& state, const Operands& ops, Op op) {
  std::size_t i = 0;
  for (auto _ : state) {
    Decimal r = op(ops.a[i & 7], ops.b[i & 7]);
    benchmark::DoNotOptimize(r);
    ++i;
  }
}

// The loop and operand loads alone.
void BM_Baseline(benchmark::State& s) {
  Run(s, Amounts(), [](Decimal a, Decimal) { return a; });
}
void BM_DecimalAddAmounts(benchmark::State& s) {
  Run(s, Amounts(), [](Decimal a, Decimal b) { return a + b; });
}
void BM_DecimalAddFull(benchmark::State& s) {
  Run(s, FullPrecision(), [](Decimal a, Decimal b) { return a + b; });
}
void BM_DecimalMulAmounts(benchmark::State& s) {
  Run(s, Amounts(), [](Decimal a, Decimal b) { return a * b; });
}
void BM_DecimalMulFull(benchmark::State& s) {
  Run(s, FullPrecision(), [](Decimal a, Decimal b) { return a * b; });
}
void BM_DecimalDivAmounts(benchmark::State& s) {
  Run(s, Amounts(), [](Decimal a, Decimal b) { return a / b; });
}
void BM_DecimalDivFull(benchmark::State& s) {
  Run(s, FullPrecision(), [](Decimal a, Decimal b) { return a / b; });
}
void BM_DecimalDivSmallQuotients(benchmark::State& s) {
  Run(s, SmallQuotients(), [](Decimal a, Decimal b) { return a / b; });
}
void BM_DecimalMulRoundedProducts(benchmark::State& s) {
  Run(s, RoundedProducts(), [](Decimal a, Decimal b) { return a * b; });
}

void BM_DecimalAddMixedScales(benchmark::State& s) {
  Run(s, MixedScaleSums(), [](Decimal a, Decimal b) { return a + b; });
}
void BM_DecimalMulLargest(benchmark::State& s) {
  Run(s, LargestProducts(), [](Decimal a, Decimal b) { return a * b; });
}
void BM_DecimalDivEndless(benchmark::State& s) {
  Run(s, EndlessQuotients(), [](Decimal a, Decimal b) { return a / b; });
}

void BM_DecimalMulHighScales(benchmark::State& s) {
  Run(s, HighScaleProducts(), [](Decimal a, Decimal b) { return a * b; });
}
void BM_DecimalMulScaleDrops(benchmark::State& s) {
  Run(s, ProductScaleDrops(), [](Decimal a, Decimal b) { return a * b; });
}
void BM_DecimalDivHighScales(benchmark::State& s) {
  Run(s, HighScaleQuotients(), [](Decimal a, Decimal b) { return a / b; });
}
void BM_DecimalDivScaleDrops(benchmark::State& s) {
  Run(s, QuotientScaleDrops(), [](Decimal a, Decimal b) { return a / b; });
}

BENCHMARK(BM_Baseline);
BENCHMARK(BM_DecimalAddAmounts);
BENCHMARK(BM_DecimalAddFull);
BENCHMARK(BM_DecimalMulAmounts);
BENCHMARK(BM_DecimalMulFull);
BENCHMARK(BM_DecimalDivAmounts);
BENCHMARK(BM_DecimalDivFull);
BENCHMARK(BM_DecimalDivSmallQuotients);
BENCHMARK(BM_DecimalMulRoundedProducts);
BENCHMARK(BM_DecimalAddMixedScales);
BENCHMARK(BM_DecimalMulLargest);
BENCHMARK(BM_DecimalDivEndless);
BENCHMARK(BM_DecimalMulHighScales);
BENCHMARK(BM_DecimalMulScaleDrops);
BENCHMARK(BM_DecimalDivHighScales);
BENCHMARK(BM_DecimalDivScaleDrops);

void BM_RandomNextRange(benchmark::State& state) {
  DeterministicRandom random(12345);
  int32_t n = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(random.Next(0, n));
    n = n == 1000 ? 1 : n + 1;
  }
}
BENCHMARK(BM_RandomNextRange);

}  // namespace
