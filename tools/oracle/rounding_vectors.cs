// Writes golden vectors of the backend's float rounding to int: the int
// cast of Math.Round of the float widened to double (ties to even), for
// sim/rounding.cpp. One line per float: <float bits hex> <int>.
using System;
using System.IO;

class RoundingVectors {
  static ulong state = 0x853C49E6748FEA9BUL;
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
    string[] fixedFloats = { "0.5", "1.5", "2.5", "-0.5", "-1.5", "-2.5", "0", "-0", "2147483520", "2147483648",
                             "-2147483648", "-2147483904", "3e9", "-3e9", "Infinity", "-Infinity", "NaN", "1e-45",
                             "0.49999997", "8388607.5", "16777216", "3.4028235e38", "-3.4028235e38" };
    for (int i = 0; i < fixedFloats.Length + 3000; i++) {
      float f = i < fixedFloats.Length
          ? float.Parse(fixedFloats[i], System.Globalization.CultureInfo.InvariantCulture)
          : RandomFloat();
      int r = (int)Math.Round((double)f);
      o.WriteLine(BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x") + " " + r);
    }
    o.Close();
  }
}
