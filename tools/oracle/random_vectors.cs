// Writes golden vectors of the runtime's seeded System.Random for
// sim/values/deterministic_random.cpp: one line per seed, the seed and then one
// token per call in call order:
//   N=<r>            Next()
//   R:<min>:<max>=<r> Next(min, max); =! when it throws
//   B:<n>=<hex>      NextBytes of n bytes
//   S=<hex bits>     Sample()
// Seeds and calls come from a seeded generator at run time. The first
// line, starting with '#', names the runtime and the generator's seed.
using System;
using System.IO;
using System.Text;

class RandomVectors {
  class Exposed : Random {
    public Exposed(int seed) : base(seed) {}
    public double PublicSample() { return Sample(); }
  }

  const ulong Seed = 0x2545F4914F6CDD1DUL;
  static ulong state = Seed;
  static ulong NextU64() {
    state ^= state << 13; state ^= state >> 7; state ^= state << 17;
    return state;
  }
  static int NextInt(int n) { return (int)(NextU64() % (ulong)n); }
  static int AnyInt() { return (int)(uint)NextU64(); }

  static void Range(out int min, out int max) {
    switch (NextInt(10)) {
      case 0: min = 0; max = NextInt(200) + 1; break;
      case 1: min = 0; max = 100; break;
      case 2: min = max = AnyInt(); break;
      case 3: min = NextInt(1000) - 500; max = min + NextInt(1000); break;
      case 4: min = int.MinValue; max = int.MaxValue; break;
      case 5: min = -NextInt(int.MaxValue) - 1; max = NextInt(int.MaxValue); break;  // large or not
      case 6: min = int.MinValue; max = NextInt(3) - 1; break;
      case 7: min = AnyInt(); max = AnyInt(); break;                                 // may throw
      case 8: min = 0; max = int.MaxValue; break;
      default: min = -1; max = int.MaxValue; break;                                  // 2^31: large
    }
  }

  static void Main(string[] args) {
    var o = new StreamWriter(args[0]);
    o.NewLine = "\n";
    o.WriteLine(OracleHeader.Line("0x" + Seed.ToString("X")));
    int[] fixedSeeds = { 0, 1, -1, int.MinValue, int.MaxValue, 2, -2, 42, 161803398, -161803398, 1559595546 };
    int seeds = fixedSeeds.Length + 60;
    for (int s = 0; s < seeds; s++) {
      int seed = s < fixedSeeds.Length ? fixedSeeds[s] : AnyInt();
      o.WriteLine(Calls(seed, s < fixedSeeds.Length ? 120 : 60));
    }
    // The seeds whose table takes a value outside 0 .. 2^31 - 2 during its
    // first pass (2^31 - 1, 2^31 or -1, at entry 24 or 55), after which the
    // seeding is no longer arithmetic modulo 2^31 - 1; far too few for
    // random seeds to find.
    int[] edgeSeeds = { 1333158113, -1235545220, 614279151, -1235228408 };
    foreach (int seed in edgeSeeds) o.WriteLine(Calls(seed, 120));
    o.Close();
  }

  // The line of one seed: its first calls plain draws, then calls of every
  // kind.
  static string Calls(int seed, int calls) {
    var r = new Exposed(seed);
    var line = new StringBuilder();
    line.Append(seed);
    for (int c = 0; c < calls; c++) {
      line.Append(' ');
      int kind = c < 8 ? 0 : NextInt(8);
      switch (kind) {
        case 0: case 1: case 2: line.Append("N=").Append(r.Next()); break;
        case 3: case 4: case 5: {
          int min, max;
          Range(out min, out max);
          line.Append("R:").Append(min).Append(':').Append(max).Append('=');
          try { line.Append(r.Next(min, max)); } catch (ArgumentOutOfRangeException) { line.Append('!'); }
          break;
        }
        case 6: {
          int n = NextInt(9);
          var bytes = new byte[n];
          r.NextBytes(bytes);
          line.Append("B:").Append(n).Append('=');
          foreach (byte b in bytes) line.Append(b.ToString("x2"));
          break;
        }
        default:
          line.Append("S=").Append(BitConverter.DoubleToInt64Bits(r.PublicSample()).ToString("x"));
          break;
      }
    }
    return line.ToString();
  }
}
