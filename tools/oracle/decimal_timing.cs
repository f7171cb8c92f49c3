// Times the runtime's System.Decimal and System.Random on the operations of
// bench/value_types_bench.cpp, with the same operands, in ns per operation.
// To compare, run it (mcs -optimize+, then mono) and the bench built with
// -DSKARNHOLD_BENCHMARKS=ON in alternation on one core (taskset -c N),
// several times each; take the fastest figure of each side less the fastest
// of its loop alone (the bench's BM_Baseline, this program's delegate call).
using System;
using System.Diagnostics;
using System.Globalization;

class DecimalTiming {
  static decimal P(string s) { return decimal.Parse(s, CultureInfo.InvariantCulture); }
  static decimal I(int v) { return v; }

  delegate decimal Op(decimal a, decimal b);

  // On a shared machine a run is only ever slowed down: the fastest of a few
  // is the figure. The delegate call and loop cost is measured the same way
  // and subtracted: "net" is the operation alone.
  static double overhead = 0;

  static double Fastest(decimal[] a, decimal[] b, Op op, out decimal sink) {
    const int n = 4000000;
    sink = 0;
    for (int i = 0; i < 1000000; i++) sink = op(a[i & 7], b[i & 7]);  // warm-up
    double best = double.MaxValue;
    for (int round = 0; round < 5; round++) {
      var sw = Stopwatch.StartNew();
      for (int i = 0; i < n; i++) sink = op(a[i & 7], b[i & 7]);
      sw.Stop();
      best = Math.Min(best, sw.Elapsed.TotalMilliseconds * 1e6 / n);
    }
    return best;
  }

  static void Time(string name, decimal[] a, decimal[] b, Op op) {
    decimal sink;
    double ns = Fastest(a, b, op, out sink);
    Console.WriteLine("{0,-26} {1,8:F2} ns  net {2,8:F2} ns  ({3})", name, ns, ns - overhead, sink > 0 ? "+" : "-");
  }

  static void Main() {
    var amountsA = new[] { I(1250), P("1234.50"), I(87), P("300.25"), I(4000), P("12.5"), I(999), P("0.75") };
    var amountsB = new[] { P("0.15"), P("99.25"), I(100), P("1.5"), P("0.35"), I(3), P("0.5"), I(400) };
    var fullA = new[] { I(1) / I(3), I(2) / I(3), I(1) / I(7), P("3.141592653589793238462643383"), I(10) / I(3),
                        P("12345678901234567.890123456789"), I(5) / I(9), P("0.1234567890123456789012345678") };
    var fullB = new[] { I(2) / I(3), I(1) / I(7), P("2.718281828459045235360287471"), I(7) / I(3), I(1) / I(9),
                        P("9876543210.9876543210987654"), I(3) / I(11), I(11) / I(13) };
    var smallA = new[] { I(42446), P("-5940.0"), I(12500), I(87), I(3000), P("15.5"), P("999.5"), I(250) };
    var smallB = new[] { I(28978), P("779.06"), I(37), I(7), P("0.9"), I(11), I(13), P("0.3") };
    var roundA = new[] { I(1) / I(3), I(2) / I(3), I(1) / I(7), P("3.141592653589793238462643383"),
                         P("1.414213562373095048801688724"), I(10) / I(3), I(5) / I(9),
                         P("-2.718281828459045235360287471") };
    var roundB = new[] { I(2) / I(7), I(3) / I(11), P("2.718281828459045235360287471"), I(7) / I(3),
                         P("0.5772156649015328606065120901"), I(1) / I(9), I(11) / I(13),
                         P("1.618033988749894848204586834") };
    var mixedA = new[] { P("79228162514264337593543950335"), P("1.0000000000000000000000000001"),
                         P("12345678901234567890.123"), P("0.0000000000000000000000000001"),
                         P("-9999999999999999999999999999"), P("3.1415926535897932384626433832"),
                         P("500000000000000000000000"), P("0.5") };
    var mixedB = new[] { P("-0.5"), P("12345678901234567890"), P("0.0000000000000000123456789"),
                         P("7922816251426433759354395033.5"), P("0.0000000000000000000000000005"),
                         P("-27182818284590452353602874.71"), P("0.000000000000000000000000001"),
                         P("-7922816251426433759354395033") };
    var largestA = new[] { P("79228162514264337593543950335"), P("-79228162514264337593543950335"),
                           P("7.9228162514264337593543950335"), P("0.0000000000000079228162514264"),
                           P("39614081257132168796771975167"), P("1.9999999999999999999999999999"),
                           P("-0.9999999999999999999999999999"), P("28147497671065.5") };
    var largestB = new[] { P("0.9999999999999999999999999999"), P("0.5"), P("7.9228162514264337593543950335"),
                           P("1234567.8901234567890123456789"), P("1.5"), P("1.9999999999999999999999999999"),
                           P("-0.9999999999999999999999999999"), P("281474976710656.5") };
    var endlessA = new[] { I(1), I(2), P("79228162514264337593543950335"), P("0.0000000000000000000001"),
                           P("7.9228162514264337593543950335"), P("-12345678901234567890.123456789"), I(22),
                           I(1000000) };
    var endlessB = new[] { I(3), I(7), P("3.3"), I(7), P("0.0000000000000000000000000013"), P("9876543.21"), I(7),
                           P("0.0000017") };
    var highMulA = new[] { P("3141.592653589793238462643383"), P("-1414.213562373095048801688724"),
                           P("1618.033988749894848204586834"), P("-2236.067977499789696409173669"),
                           P("14519.637969263428175480750080"), P("1877.806048022128856290820096"),
                           P("-6931.471805599453094172321215"), P("630.8918436832331360599277568") };
    var highMulB = new[] { P("-271.8281828459045235360287471"), P("577.2156649015328606065120901"),
                           P("1732.050807568877293527446342"), P("-3162.277660168379331998893544"),
                           P("215.8980555832386016845703125"), P("-2540.243203938007354736328125"),
                           P("301.0299956639811952137388947"), P("-1942.3378743231296539306640625") };
    var dropMulA = new[] { P("43410.388584575932663743366656"), P("7947.313201764421639614939136"),
                           P("-451.5185822997137026919694336"), P("8616.148758378724604415836160"),
                           P("3407.740649117275683687497728"), P("3141.592653589793238462643383"),
                           P("2.718281828459045235360287471"), P("-0.5772156649015328606065120901") };
    var dropMulB = new[] { P("1.6279296875"), P("-5.953704833984375"), P("3.68877315521240234375"),
                           P("5.598910868167877197265625"), P("-204.774417579174041748046875"), P("2.718281828459"),
                           P("-1.414213562373095"), P("0.6931471805599453094172321215") };
    var highDivA = new[] { P("3141.592653589793238462643383"), P("-1414.213562373095048801688724"),
                           P("1618.033988749894848204586834"), P("6666.989210642132522650780563"),
                           P("-2236.067977499789696409173669"), P("75897.759849609277277307481291"),
                           P("6931.471805599453094172321215"), P("35176.691967267236803659942315") };
    var highDivB = new[] { P("-271.8281828459045235360287471"), P("577.2156649015328606065120901"),
                           P("1732.050807568877293527446342"), P("6389.785203146445700246536192"),
                           P("-3162.277660168379331998893544"), P("-863.0533083946977869764231168"),
                           P("301.0299956639811952137388947"), P("4150.1667818389025141009940480") };
    var dropDivA = new[] { P("0.5772156649015328606065120901"), P("-2.718281828459045235360287471"),
                           P("7631.7559117041953480541237777"), P("12345.678901234567890123456789"), P("-9.87654321"),
                           P("299792458"), P("-1.6180339887498948482045868343"), P("161.8033988749894848204586834") };
    var dropDivB = new[] { P("3.14159"), P("1234567.891"), P("1575.2480480431509385911468032"),
                           P("0.000000000001099511627776"), P("0.0000000000000000000000004096"),
                           P("-0.0000000000000000000667"), P("1073741824"), P("-0.000000000000000000000000003") };
    decimal unused;
    overhead = Fastest(amountsA, amountsB, (x, y) => x, out unused);
    Console.WriteLine("{0,-26} {1,8:F2} ns", "delegate overhead", overhead);
    Time("DecimalAddAmounts", amountsA, amountsB, (x, y) => x + y);
    Time("DecimalAddFull", fullA, fullB, (x, y) => x + y);
    Time("DecimalMulAmounts", amountsA, amountsB, (x, y) => x * y);
    Time("DecimalMulFull", fullA, fullB, (x, y) => x * y);
    Time("DecimalDivAmounts", amountsA, amountsB, (x, y) => x / y);
    Time("DecimalDivFull", fullA, fullB, (x, y) => x / y);
    Time("DecimalDivSmallQuotients", smallA, smallB, (x, y) => x / y);
    Time("DecimalMulRoundedProducts", roundA, roundB, (x, y) => x * y);
    Time("DecimalAddMixedScales", mixedA, mixedB, (x, y) => x + y);
    Time("DecimalMulLargest", largestA, largestB, (x, y) => x * y);
    Time("DecimalDivEndless", endlessA, endlessB, (x, y) => x / y);
    Time("DecimalMulHighScales", highMulA, highMulB, (x, y) => x * y);
    Time("DecimalMulScaleDrops", dropMulA, dropMulB, (x, y) => x * y);
    Time("DecimalDivHighScales", highDivA, highDivB, (x, y) => x / y);
    Time("DecimalDivScaleDrops", dropDivA, dropDivB, (x, y) => x / y);

    var random = new Random(12345);
    int m = 1, acc = 0;
    const int draws = 4000000;
    double fastest = double.MaxValue;
    for (int round = 0; round < 5; round++) {
      var sw = Stopwatch.StartNew();
      for (int i = 0; i < draws; i++) { acc += random.Next(0, m); m = m == 1000 ? 1 : m + 1; }
      sw.Stop();
      fastest = Math.Min(fastest, sw.Elapsed.TotalMilliseconds * 1e6 / draws);
    }
    Console.WriteLine("{0,-26} {1,8:F2} ns  ({2})", "RandomNextRange", fastest, acc > 0 ? "+" : "-");
  }
}
