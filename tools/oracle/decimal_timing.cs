// Times the runtime's System.Decimal and System.Random on the operations of
// bench/value_types_bench.cpp, with the same operands, in ns per operation.
using System;
using System.Diagnostics;
using System.Globalization;

class DecimalTiming {
  static decimal P(string s) { return decimal.Parse(s, CultureInfo.InvariantCulture); }
  static decimal I(int v) { return v; }

  delegate decimal Op(decimal a, decimal b);

  static void Time(string name, decimal[] a, decimal[] b, Op op) {
    const int n = 20000000;
    decimal sink = 0;
    for (int i = 0; i < 1000000; i++) sink = op(a[i & 7], b[i & 7]);  // warm-up
    var sw = Stopwatch.StartNew();
    for (int i = 0; i < n; i++) sink = op(a[i & 7], b[i & 7]);
    sw.Stop();
    Console.WriteLine("{0,-22} {1,8:F2} ns  ({2})", name, sw.Elapsed.TotalMilliseconds * 1e6 / n, sink > 0 ? "+" : "-");
  }

  static void Main() {
    var amountsA = new[] { I(1250), P("1234.50"), I(87), P("300.25"), I(4000), P("12.5"), I(999), P("0.75") };
    var amountsB = new[] { P("0.15"), P("99.25"), I(100), P("1.5"), P("0.35"), I(3), P("0.5"), I(400) };
    var fullA = new[] { I(1) / I(3), I(2) / I(3), I(1) / I(7), P("3.141592653589793238462643383"), I(10) / I(3),
                        P("12345678901234567.890123456789"), I(5) / I(9), P("0.1234567890123456789012345678") };
    var fullB = new[] { I(2) / I(3), I(1) / I(7), P("2.718281828459045235360287471"), I(7) / I(3), I(1) / I(9),
                        P("9876543210.9876543210987654"), I(3) / I(11), I(11) / I(13) };
    // The delegate call costs a few ns; it is measured and reported apart.
    Time("delegate overhead", amountsA, amountsB, (x, y) => x);
    Time("DecimalAddAmounts", amountsA, amountsB, (x, y) => x + y);
    Time("DecimalAddFull", fullA, fullB, (x, y) => x + y);
    Time("DecimalMulAmounts", amountsA, amountsB, (x, y) => x * y);
    Time("DecimalMulFull", fullA, fullB, (x, y) => x * y);
    Time("DecimalDivAmounts", amountsA, amountsB, (x, y) => x / y);
    Time("DecimalDivFull", fullA, fullB, (x, y) => x / y);

    var random = new Random(12345);
    int m = 1, acc = 0;
    const int draws = 20000000;
    var sw = Stopwatch.StartNew();
    for (int i = 0; i < draws; i++) { acc += random.Next(0, m); m = m == 1000 ? 1 : m + 1; }
    sw.Stop();
    Console.WriteLine("{0,-22} {1,8:F2} ns  ({2})", "RandomNextRange", sw.Elapsed.TotalMilliseconds * 1e6 / draws, acc > 0 ? "+" : "-");
  }
}
