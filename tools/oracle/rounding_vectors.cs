// Writes golden vectors of the backend's float rounding to int: the int
// cast of Math.Round of the float widened to double (ties to even), for
// sim/values/rounding.cpp. One line per float: <float bits hex> <int>. The
// first line, starting with '#', names the runtime and the seed. The special
// floats are made from their bits: a parse may drop the sign of a zero.
using System;
using System.IO;

class RoundingVectors {
  const ulong Seed = 0x853C49E6748FEA9BUL;
  static ulong state = Seed;
  static ulong NextU64() {
    state ^= state << 13; state ^= state >> 7; state ^= state << 17;
    return state;
  }
  static int NextInt(int n) { return (int)(NextU64() % (ulong)n); }

  static float RandomFloat() {
    switch (NextInt(5)) {
      case 0: return BitConverter.ToSingle(BitConverter.GetBytes((uint)NextU64()), 0);
      case 1: return (NextInt(20001) - 10000) / 2.0f;                          // halves: ties
      case 2: return (float)((NextInt(2000001) - 1000000) / 100.0);
      case 3: return (float)((NextInt(2) == 0 ? -1 : 1) * Math.Pow(2, 28 + NextInt(8)) * (1 + NextInt(100) / 100.0));
      default: return (float)((NextU64() >> 11) / (double)(1UL << 53) * Math.Pow(10, NextInt(12)) - 5e5);
    }
  }

  static void Main(string[] args) {
    var o = new StreamWriter(args[0]);
    o.NewLine = "\n";
    o.WriteLine(OracleHeader.Line("0x" + Seed.ToString("X")));
    uint[] fixedFloats = {
        0x3f000000 /* 0.5 */, 0x3fc00000 /* 1.5 */, 0x40200000 /* 2.5 */, 0xbf000000 /* -0.5 */,
        0xbfc00000 /* -1.5 */, 0xc0200000 /* -2.5 */, 0x00000000 /* 0 */, 0x80000000 /* -0 */,
        0x4effffff /* 2147483520 */, 0x4f000000 /* 2147483648 */, 0xcf000000 /* -2147483648 */,
        0xcf000001 /* -2147483904 */, 0x4f32d05e /* 3e9 */, 0xcf32d05e /* -3e9 */, 0x7f800000 /* +infinity */,
        0xff800000 /* -infinity */, 0xffc00000 /* NaN (negative) */, 0x00000001 /* smallest subnormal */,
        0x3effffff /* 0.49999997 */, 0x4affffff /* 8388607.5 */, 0x4b800000 /* 16777216 */, 0x7f7fffff /* float max */,
        0xff7fffff /* -float max */, 0x7fc00000 /* NaN */, 0x80000001 /* -smallest subnormal */,
        0xbeffffff /* -0.49999997 */, 0x3f000001 /* just above 0.5 */ };
    for (int i = 0; i < fixedFloats.Length + 3000; i++) {
      float f = i < fixedFloats.Length ? BitConverter.Int32BitsToSingle(unchecked((int)fixedFloats[i])) : RandomFloat();
      int r = (int)Math.Round((double)f);
      o.WriteLine(BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x") + " " + r);
    }
    o.Close();
  }
}
