// Writes golden vectors of the runtime's System.Decimal for sim/values/decimal.cpp.
// Every input is made at run time from a seeded generator, never written as
// a constant the compiler could fold.
//
// Line formats (fields separated by one space):
//   <op> <a> <b> <result>    op in + - * / % c (compare: result -1, 0, 1)
//   <op> <a> <result>        op in R (round) T (truncate) F (floor) C (ceiling)
//                            N (negate) I (ToInt32) L (ToInt64) D (ToDouble bits)
//                            G (ToSingle bits)
//   r <a> <decimals> <result>   Round(a, decimals)
//   s <a> <text>             ToString (invariant)
//   p <hex of text> <result> Parse with NumberStyles.Number | AllowExponent
//                            (how JSON numbers are read)
//   f <float bits> <result>  (decimal)float
//   d <double bits> <result> (decimal)double
//   P <hex of text> <result> Parse(text, invariant culture): no exponent
// The first line, starting with '#', names the runtime and the seed.
// Special floats and doubles are made from their bits: a parse may drop the
// sign of a zero.
// A decimal is written <sign><scale>:<hex mantissa>, e.g. -2:96 for -1.50.
// Results that throw are !O (overflow), !Z (divide by zero), !F (format).
using System;
using System.Globalization;
using System.IO;
using System.Numerics;
using System.Text;

class DecimalVectors {
  static readonly string seed = Environment.GetEnvironmentVariable("SEED") ?? "11400714819323198485";
  static ulong state = ulong.Parse(seed);
  static ulong NextU64() {
    state ^= state << 13; state ^= state >> 7; state ^= state << 17;
    return state;
  }
  static int NextInt(int n) { return (int)(NextU64() % (ulong)n); }

  static string Enc(decimal d) {
    int[] b = decimal.GetBits(d);
    bool neg = (b[3] & unchecked((int)0x80000000)) != 0;
    int scale = (b[3] >> 16) & 0xFF;
    string hex;
    if (b[2] != 0) hex = ((uint)b[2]).ToString("X") + ((uint)b[1]).ToString("X8") + ((uint)b[0]).ToString("X8");
    else if (b[1] != 0) hex = ((uint)b[1]).ToString("X") + ((uint)b[0]).ToString("X8");
    else hex = ((uint)b[0]).ToString("X");
    return (neg ? "-" : "+") + scale + ":" + hex;
  }

  static decimal Make(ulong lo64, uint hi, bool neg, int scale) {
    return new decimal((int)(uint)lo64, (int)(uint)(lo64 >> 32), (int)hi, neg, (byte)scale);
  }

  // Operands of many shapes: small amounts and percentages, full 96-bit
  // mantissas, values near the limits, powers of ten, zeros of any scale.
  static decimal RandomDecimal() {
    bool neg = NextInt(2) == 0;
    switch (NextInt(10)) {
      case 0: return Make((ulong)NextInt(1000), 0, neg, NextInt(4));
      case 1: return Make((ulong)NextInt(100000), 0, neg, NextInt(3));
      case 2: return Make(NextU64(), (uint)NextU64(), neg, NextInt(29));
      case 3: {
        int bits = NextInt(97);
        ulong lo = bits >= 64 ? NextU64() : (bits == 0 ? 0 : NextU64() >> (64 - bits));
        uint hi = bits > 64 ? (uint)(NextU64() >> (128 - bits)) : 0;
        return Make(lo, hi, neg, NextInt(29));
      }
      case 4: return Make(~0UL - (ulong)NextInt(3), ~0U, neg, NextInt(29));
      case 5: {
        int p = NextInt(29);
        decimal v = 1m;
        for (int i = 0; i < p; i++) v *= 10m;
        v += (decimal)(NextInt(3) - 1);
        return Make(0, 0, false, 0) + (neg ? -v : v) / Pow10(NextInt(29));
      }
      case 6: return Make(0, 0, neg, NextInt(29));
      case 7: return Make((ulong)NextInt(10), 0, neg, NextInt(29));
      case 8: return Make(NextU64() >> NextInt(64), 0, neg, NextInt(29));
      default: return Make((ulong)(NextInt(2000) * 5), 0, neg, NextInt(5));
    }
  }

  static decimal Pow10(int n) {
    decimal v = 1m;
    for (int i = 0; i < n; i++) v *= 10m;
    return v;
  }

  delegate string Op();
  static string Try(Op f) {
    try { return f(); }
    catch (OverflowException) { return "!O"; }
    catch (DivideByZeroException) { return "!Z"; }
    catch (FormatException) { return "!F"; }
  }

  static string RandomNumberText() {
    var sb = new StringBuilder();
    string[] white = { "", "", "", " ", "\t", "  ", "\n" };
    sb.Append(white[NextInt(white.Length)]);
    int signAt = NextInt(6);
    if (signAt == 0) sb.Append('-');
    if (signAt == 1) sb.Append('+');
    int intDigits = NextInt(4) == 0 ? NextInt(40) : NextInt(8);
    bool groups = NextInt(8) == 0;
    for (int i = 0; i < intDigits; i++) {
      sb.Append((char)('0' + (NextInt(3) == 0 ? 0 : NextInt(10))));
      if (groups && NextInt(3) == 0) sb.Append(',');
    }
    if (NextInt(2) == 0) {
      sb.Append('.');
      int frac = NextInt(4) == 0 ? NextInt(45) : NextInt(6);
      for (int i = 0; i < frac; i++) sb.Append((char)('0' + (NextInt(3) == 0 ? 0 : NextInt(10))));
    }
    if (NextInt(4) == 0) {
      sb.Append(NextInt(2) == 0 ? 'e' : 'E');
      int s = NextInt(3);
      if (s == 0) sb.Append('-');
      if (s == 1) sb.Append('+');
      int ed = NextInt(4);
      for (int i = 0; i < ed; i++) sb.Append((char)('0' + NextInt(10)));
    }
    if (signAt == 2) sb.Append('-');
    if (signAt == 3) sb.Append('+');
    sb.Append(white[NextInt(white.Length)]);
    if (NextInt(30) == 0) sb.Append('\0');
    if (NextInt(40) == 0) sb.Insert(NextInt(sb.Length + 1), "x,.-+e( )".Substring(NextInt(9), 1));
    return sb.ToString();
  }

  // Texts at the edges of the 96-bit mantissa: 29-digit values with a
  // rounding digit after them, ties followed by zeros, tiny values.
  static string EdgeNumberText() {
    var sb = new StringBuilder();
    if (NextInt(2) == 0) sb.Append('-');
    switch (NextInt(5)) {
      case 0: {
        string max = "79228162514264337593543950335";
        int cut = NextInt(max.Length) + 1;
        string head = max.Substring(0, cut);
        sb.Append(head);
        if (NextInt(2) == 0) sb.Append('.');
        sb.Append((char)('0' + NextInt(10)));
        for (int i = NextInt(25); i > 0; i--) sb.Append(NextInt(4) == 0 ? (char)('0' + NextInt(10)) : '0');
        break;
      }
      case 1: {
        sb.Append("0.");
        for (int i = NextInt(5) + 25; i > 0; i--) sb.Append('0');
        sb.Append((char)('0' + NextInt(10)));
        for (int i = NextInt(25); i > 0; i--) sb.Append(NextInt(6) == 0 ? (char)('0' + NextInt(10)) : '0');
        break;
      }
      case 2: {
        for (int i = 0; i < 28; i++) sb.Append((char)('0' + NextInt(10)));
        sb.Append('5');
        for (int i = NextInt(30); i > 0; i--) sb.Append('0');
        if (NextInt(2) == 0) sb.Append('1');
        break;
      }
      case 3: {
        sb.Append((char)('1' + NextInt(9)));
        sb.Append('.');
        for (int i = NextInt(40); i > 0; i--) sb.Append((char)('0' + NextInt(10)));
        sb.Append('e');
        sb.Append(NextInt(60) - 35);
        break;
      }
      default: {
        sb.Append('0');
        if (NextInt(2) == 0) sb.Append('.');
        for (int i = NextInt(40); i > 0; i--) sb.Append('0');
        if (NextInt(2) == 0) { sb.Append('e'); sb.Append(NextInt(80) - 40); }
        break;
      }
    }
    return sb.ToString();
  }

  static string Hex(string s) {
    var sb = new StringBuilder();
    foreach (char c in s) sb.Append(((int)c).ToString("x2"));
    return sb.Length == 0 ? "-" : sb.ToString();
  }

  static float RandomFloat() {
    switch (NextInt(8)) {
      case 0: return BitConverter.ToSingle(BitConverter.GetBytes((uint)NextU64()), 0);
      case 1: return (float)(NextInt(100000) / Math.Pow(10, NextInt(8)));
      case 2: return float.Parse(NextInt(10000) + "." + NextInt(1000), CultureInfo.InvariantCulture);
      case 3: return (float)(1000000 + NextInt(9000000)) + 0.5f;           // ties in the 7th digit
      case 4: return (float)(10000000 + NextInt(6777216 / 10) * 10 + 5);   // 8 digits ending in 5
      case 5: return (float)((NextU64() >> 11) * Math.Pow(2, NextInt(200) - 150) / (1UL << 53));
      case 6: return (float)((NextInt(2) == 0 ? -1 : 1) * NextInt(1000) / 100.0);
      default: return (float)(NextInt(1000000) * Math.Pow(10, NextInt(50) - 25));
    }
  }

  static double RandomDouble() {
    switch (NextInt(6)) {
      case 0: return BitConverter.Int64BitsToDouble((long)NextU64());
      case 1: return NextInt(100000) / Math.Pow(10, NextInt(12));
      case 2: return double.Parse(NextInt(100000) + "." + NextInt(100000), CultureInfo.InvariantCulture);
      case 3: return (NextU64() >> 11) * Math.Pow(2, NextInt(200) - 150) / (1UL << 53);
      case 4: return (double)(100000000000000L + (long)(NextU64() % 900000000000000UL)) + 0.5;
      default: return NextInt(1000000) * Math.Pow(10, NextInt(50) - 25);
    }
  }

  static decimal WithScale(decimal v, bool neg, int scale) {
    int[] b = decimal.GetBits(v);
    return new decimal(b[0], b[1], b[2], neg, (byte)scale);
  }

  // Divisions by mantissas of 64 bits and fewer, in the shapes whose
  // quotients are found in different ways: divisors of only 2s and 5s,
  // quotients exact at their natural scale, quotients just below 2^96 that
  // round up to it, and tiny dividends by large divisors of far larger scale.
  static void DivisionShape(int kind, out decimal a, out decimal b) {
    bool neg = NextInt(2) == 0;
    switch (kind) {
      case 0: {
        ulong d = 1;
        for (int i = NextInt(45); i > 0 && d < (1UL << 61); i--) d *= 2;
        for (int i = NextInt(20); i > 0 && d < (1UL << 61); i--) d *= 5;
        a = RandomDecimal();
        b = Make(d, 0, neg, NextInt(29));
        return;
      }
      case 1: {
        ulong d = (NextU64() >> NextInt(64)) | 1;
        ulong q = NextU64() >> (32 + NextInt(32));
        a = WithScale(Make(q, 0, false, 0) * Make(d, 0, false, 0), neg, NextInt(29));
        b = Make(d, 0, NextInt(2) == 0, NextInt(29));
        return;
      }
      case 2: {
        // a * 10^e / d in [2^96 - 1/2, 2^96) when it can be made so.
        BigInteger max = (BigInteger.One << 96) - 1;
        for (;;) {
          ulong d = (ulong)NextInt(1000000) + 2;
          int e = NextInt(28) + 1;
          BigInteger p = BigInteger.Pow(10, e);
          BigInteger m = ((2 * max + 1) * d + 2 * p - 1) / (2 * p);
          if (m > max || m * p >= (max + 1) * d) continue;
          int sb = NextInt(29);
          int sa = sb + NextInt(29 - e);
          if (sa > 28) sa = 28;
          byte[] bytes = m.ToByteArray();
          byte[] words = new byte[16];
          Array.Copy(bytes, words, Math.Min(bytes.Length, 12));
          a = new decimal(BitConverter.ToInt32(words, 0), BitConverter.ToInt32(words, 4), BitConverter.ToInt32(words, 8),
                          neg, (byte)sa);
          b = Make(d, 0, false, sb);
          return;
        }
      }
      case 3:
        a = Make((ulong)NextInt(100000) + 1, 0, neg, NextInt(4));
        b = Make((NextU64() >> NextInt(24)) | 1, 0, false, 18 + NextInt(11));
        return;
      default:
        a = RandomDecimal();
        b = Make((NextU64() >> NextInt(64)) | 1, 0, neg, NextInt(29));
        return;
    }
  }

  // A mantissa of 65 to 96 bits.
  static decimal WideMantissa(bool neg, int scale) {
    int bits = 65 + NextInt(32);
    ulong lo = NextU64();
    uint hi = (uint)(NextU64() >> (128 - bits)) | (1u << (bits - 65));
    return Make(lo, hi, neg, scale);
  }

  // Divisions by mantissas of 65 to 96 bits: both operands near 2^96 (where
  // the quotient carried one digit further can pass 2^192 before the
  // division), exact multiples of the divisor, and any dividend.
  static void WideDivisionShape(int kind, out decimal a, out decimal b) {
    bool neg = NextInt(2) == 0;
    switch (kind) {
      case 0:
        a = Make(~0UL - (ulong)NextInt(1000), ~0U, neg, NextInt(29));
        b = Make(~0UL - (ulong)NextInt(1000), ~0U, NextInt(2) == 0, NextInt(29));
        return;
      case 1: {
        b = WideMantissa(NextInt(2) == 0, NextInt(29));
        int[] bits = decimal.GetBits(b);
        BigInteger d = ((BigInteger)(uint)bits[2] << 64) | ((BigInteger)(uint)bits[1] << 32) | (uint)bits[0];
        ulong q = NextU64() >> NextInt(64);
        while (d * q >= BigInteger.One << 96) q >>= 1;
        BigInteger m = d * q;
        ulong lo = (ulong)(m & ulong.MaxValue);
        a = Make(lo, (uint)(m >> 64), neg, NextInt(29));
        return;
      }
      default:
        a = RandomDecimal();
        b = WideMantissa(neg, NextInt(29));
        return;
    }
  }

  static readonly BigInteger mantissaLimit = BigInteger.One << 96;

  static BigInteger RandomBelow(BigInteger n) {
    BigInteger r = ((BigInteger)NextU64() << 128) | ((BigInteger)NextU64() << 64) | NextU64();
    return r % n;
  }

  static decimal FromMantissa(BigInteger m, bool neg, int scale) {
    byte[] bytes = m.ToByteArray();
    byte[] words = new byte[16];
    Array.Copy(bytes, words, Math.Min(bytes.Length, 12));
    return new decimal(BitConverter.ToInt32(words, 0), BitConverter.ToInt32(words, 4), BitConverter.ToInt32(words, 8),
                       neg, (byte)scale);
  }

  static BigInteger Mantissa(decimal d) {
    int[] b = decimal.GetBits(d);
    return ((BigInteger)(uint)b[2] << 64) | ((BigInteger)(uint)b[1] << 32) | (uint)b[0];
  }

  // An odd mantissa of `digits` significant digits (28 or 29: below 2^96)
  // that is a multiple of `factor`.
  static BigInteger MultipleWithDigits(BigInteger factor, int digits) {
    BigInteger low = BigInteger.Pow(10, digits - 1);
    BigInteger high = BigInteger.Min(BigInteger.Pow(10, digits), mantissaLimit);
    BigInteger lowFactor = (low + factor - 1) / factor;
    BigInteger highFactor = high / factor;
    if (highFactor <= lowFactor) return -1;
    BigInteger m = (lowFactor + RandomBelow(highFactor - lowFactor)) * factor;
    return m >= high ? -1 : m;
  }

  // A full-precision mantissa: 28 or 29 significant digits.
  static BigInteger FullMantissa() {
    BigInteger low = BigInteger.Pow(10, 27);
    return low + RandomBelow(mantissaLimit - low);
  }

  // A mantissa of 1 to 29 significant digits.
  static BigInteger MantissaOfDigits(int digits) {
    BigInteger low = BigInteger.Pow(10, digits - 1);
    BigInteger high = BigInteger.Min(BigInteger.Pow(10, digits), mantissaLimit);
    return low + RandomBelow(high - low);
  }

  // Products of full-precision operands with high scales: 28-29 digits by 11
  // to 29, so that 10 to 28 digits are dropped, and ties among them, made
  // as 2^(k-1) * u times 5^k * t with u and t odd: their product is an odd
  // multiple of 10^k / 2. The drop the runtime makes decides whether one is
  // a tie; it is counted from its result.
  static void HighScaleProduct(bool tie, out decimal a, out decimal b) {
    bool negA = NextInt(2) == 0, negB = NextInt(2) == 0;
    int sa = 20 + NextInt(9);
    for (;;) {
      int digitsB = 11 + NextInt(19);
      int sb = Math.Min(28, NextInt(digitsB + 1) + NextInt(6));
      BigInteger ma, mb;
      if (!tie) {
        ma = FullMantissa();
        mb = MantissaOfDigits(digitsB);
      } else {
        int k = digitsB - 1 + NextInt(3);
        if (k < 1 || k > 28) continue;
        ma = MultipleWithDigits(BigInteger.One << (k - 1), 28 + NextInt(2));
        mb = MultipleWithDigits(BigInteger.Pow(5, k), digitsB);
        if (ma < 0 || mb < 0) continue;
        if (((ma >> (k - 1)) & 1) == 0) ma += BigInteger.One << (k - 1);
        if ((mb / BigInteger.Pow(5, k)) % 2 == 0) mb += BigInteger.Pow(5, k);
        if (ma >= mantissaLimit || mb >= mantissaLimit) continue;
      }
      a = FromMantissa(ma, negA, sa);
      b = FromMantissa(mb, negB, sb);
      if (!tie) return;
      decimal p;
      try { p = a * b; } catch (OverflowException) { continue; }
      int k2 = sa + sb - (decimal.GetBits(p)[3] >> 16 & 0xFF);
      if (k2 <= 0) continue;
      BigInteger power = BigInteger.Pow(10, k2);
      if ((ma * mb) % power == power / 2) return;
    }
  }

  // Quotients of such operands: full precision by full precision (scales
  // 20 to 28 on both sides), by a divisor of a few digits at a low scale
  // (a quotient scale 10 to 28 above the divisor's), by powers of two that
  // end only far past 28 digits, and ties, made as n * m / (m * 2^j): the
  // quotient n / 2^j, exact one digit past the result's last.
  static void HighScaleQuotient(int kind, out decimal a, out decimal b) {
    bool negA = NextInt(2) == 0, negB = NextInt(2) == 0;
    switch (kind) {
      case 0:
        a = FromMantissa(FullMantissa(), negA, 20 + NextInt(9));
        b = FromMantissa(FullMantissa(), negB, 20 + NextInt(9));
        return;
      case 1:
        a = FromMantissa(FullMantissa(), negA, 20 + NextInt(9));
        b = FromMantissa(MantissaOfDigits(1 + NextInt(12)), negB, NextInt(11));
        return;
      case 2:
        a = FromMantissa(FullMantissa(), negA, NextInt(29));
        b = FromMantissa(BigInteger.One << (30 + NextInt(66)), negB, NextInt(29));
        return;
      default:
        for (;;) {
          int j = 20 + NextInt(14);
          int sa = 20 + NextInt(9), sb = 20 + NextInt(9);
          BigInteger m = MultipleWithDigits(BigInteger.One << j, 28 + NextInt(2));
          if (m < 0) continue;
          m >>= j;
          if (m % 2 == 0) m += 1;
          BigInteger mb = m << j;
          BigInteger n = RandomBelow((mantissaLimit - 1) / m) | 1;
          BigInteger ma = n * m;
          if (mb >= mantissaLimit || ma >= mantissaLimit || ma < BigInteger.Pow(10, 20)) continue;
          a = FromMantissa(ma, negA, sa);
          b = FromMantissa(mb, negB, sb);
          decimal q;
          try { q = a / b; } catch (OverflowException) { continue; }
          // The exact quotient, taken to the result's scale, ends in a half.
          int e = (decimal.GetBits(q)[3] >> 16 & 0xFF) + sb - sa;
          BigInteger num = ma * 2, den = mb;
          if (e >= 0) num *= BigInteger.Pow(10, e); else den *= BigInteger.Pow(10, -e);
          if (num % den == 0 && (num / den) % 2 == 1) return;
        }
    }
  }

  static decimal Fixed(uint lo, uint mid, uint hi, bool neg, int scale) {
    return new decimal(unchecked((int)lo), unchecked((int)mid), unchecked((int)hi), neg, (byte)scale);
  }

  // Divisions whose long division by a two-word divisor finds a digit
  // estimated two too large, the most it can be: a case in ten thousand of
  // random ones.
  static readonly decimal[,] twiceCorrected = {
        { Fixed(0x5ed99e54, 0x482efa72, 0x00447a87, false, 28), Fixed(0x207d6f72, 0xd99478be, 0x000042b7, true, 28) },
        { Fixed(0x95c1c019, 0x00000401, 0x00000000, false, 22), Fixed(0x94783560, 0xc720745c, 0x0022afff, false, 28) },
        { Fixed(0x6bf3ce2d, 0x6cffa21c, 0x04e5124e, true, 6), Fixed(0x1a3b38f9, 0xce8263ee, 0x0010ba8c, true, 6) },
        { Fixed(0xfffffead, 0xffffffff, 0xffffffff, false, 5), Fixed(0x6dee4236, 0x67a2ccc7, 0x0044053c, true, 22) },
        { Fixed(0x8cfaf0fc, 0xe71e68a6, 0x8d5fb146, false, 13), Fixed(0xb89e5e7c, 0xa00c2aac, 0x0008c0bd, true, 5) },
        { Fixed(0xda31af32, 0x00000142, 0x00000000, false, 19), Fixed(0x15e6f3b1, 0xd026a6f5, 0x00000209, true, 28) },
        { Fixed(0xffffff34, 0xffffffff, 0xffffffff, false, 18), Fixed(0x69a2bfa4, 0x5fed8ac8, 0x000021e7, true, 18) },
        { Fixed(0xa416144e, 0x0ef313f2, 0x00000000, true, 8), Fixed(0xa416144e, 0x0ef313f2, 0x00000008, false, 7) },
  };

  static void Main(string[] args) {
    var inv = CultureInfo.InvariantCulture;
    var o = new StreamWriter(args[0]);
    o.NewLine = "\n";
    o.WriteLine(OracleHeader.Line(seed));
    int n = int.Parse(args[1]);
    string[] ops = { "+", "-", "*", "/", "%", "c" };
    foreach (string op in ops) {
      for (int i = 0; i < n; i++) {
        decimal a = RandomDecimal(), b = RandomDecimal();
        if (op == "/" && NextInt(4) == 0) b = Make((ulong)(NextInt(20) + 1), 0, NextInt(2) == 0, NextInt(3));
        string r = Try(() => {
          switch (op) {
            case "+": return Enc(a + b);
            case "-": return Enc(a - b);
            case "*": return Enc(a * b);
            case "/": return Enc(a / b);
            case "%": return Enc(a % b);
            default: return decimal.Compare(a, b).ToString();
          }
        });
        o.WriteLine(op + " " + Enc(a) + " " + Enc(b) + " " + r);
      }
    }
    string[] unary = { "R", "T", "F", "C", "N", "I", "L", "D", "G" };
    foreach (string op in unary) {
      for (int i = 0; i < n / 2; i++) {
        decimal a = RandomDecimal();
        if ((op == "I" || op == "L") && NextInt(2) == 0) a = Make(NextU64() >> (30 + NextInt(34)), 0, NextInt(2) == 0, NextInt(4));
        string r = Try(() => {
          switch (op) {
            case "R": return Enc(decimal.Round(a));
            case "T": return Enc(decimal.Truncate(a));
            case "F": return Enc(decimal.Floor(a));
            case "C": return Enc(decimal.Ceiling(a));
            case "N": return Enc(decimal.Negate(a));
            case "I": return decimal.ToInt32(a).ToString(inv);
            case "L": return decimal.ToInt64(a).ToString(inv);
            case "D": return BitConverter.DoubleToInt64Bits(decimal.ToDouble(a)).ToString("x");
            default: return BitConverter.ToUInt32(BitConverter.GetBytes(decimal.ToSingle(a)), 0).ToString("x");
          }
        });
        o.WriteLine(op + " " + Enc(a) + " " + r);
      }
    }
    for (int i = 0; i < n / 2; i++) {
      decimal a = RandomDecimal();
      int decimals = NextInt(29);
      o.WriteLine("r " + Enc(a) + " " + decimals + " " + Enc(decimal.Round(a, decimals)));
    }
    for (int i = 0; i < n / 2; i++) {
      decimal a = RandomDecimal();
      o.WriteLine("s " + Enc(a) + " " + a.ToString(inv));
    }
    var style = NumberStyles.Number | NumberStyles.AllowExponent;
    for (int i = 0; i < 2 * n; i++) {
      string text = i % 3 == 0 ? EdgeNumberText() : RandomNumberText();
      o.WriteLine("p " + Hex(text) + " " + Try(() => Enc(decimal.Parse(text, style, inv))));
    }
    uint[] fixedFloats = {
        0x3dcccccd /* 0.1 */, 0x3f933333 /* 1.15 */, 0x3e99999a /* 0.3 */, 0x402b3333 /* 2.675 */,
        0x3f80a3d7 /* 1.005 */, 0x42c80000 /* 100 */, 0x3727c5ac /* 1e-5 */, 0x7f7fffff /* float max */,
        0x6f7fffff /* 7.9228157e28 */, 0x6f7fffff /* 7.922816e28 */, 0x10fd87b6 /* 1e-28 */, 0x107d87b6 /* 5e-29 */,
        0x00800000 /* smallest normal */, 0x00000001 /* smallest subnormal */, 0x3f000000 /* 0.5 */,
        0x4996b43c /* 1234567.5 */, 0x4996b444 /* 1234568.5 */, 0x4b3c614b /* 12345675 */, 0x4b3c6141 /* 12345665 */,
        0x80000000 /* -0 */, 0x4b7fffff /* 16777215 */, 0x358637bd /* 0.000001 */, 0x4b189680 /* 9999999.5 */,
        0x4cbebc1f /* 99999995 */, 0x6e013f39 /* 1e28 */, 0x6f813f39 /* 8e28 */, 0xffc00000 /* NaN (negative) */,
        0x7f800000 /* +infinity */, 0xff800000 /* -infinity */, 0x00000000 /* +0 */, 0x7fc00000 /* NaN */,
        0x7f800001 /* signalling NaN */, 0x80000001 /* -smallest subnormal */, 0xff7fffff /* -float max */,
        0x807fffff /* -largest subnormal */, 0xbdcccccd /* -0.1 */ };
    for (int i = 0; i < 2 * n + fixedFloats.Length; i++) {
      float f = i < fixedFloats.Length ? BitConverter.Int32BitsToSingle(unchecked((int)fixedFloats[i])) : RandomFloat();
      uint bits = BitConverter.ToUInt32(BitConverter.GetBytes(f), 0);
      o.WriteLine("f " + bits.ToString("x") + " " + Try(() => Enc((decimal)f)));
    }
    ulong[] fixedDoubles = {
        0x0000000000000000 /* +0 */, 0x8000000000000000 /* -0 */, 0x7ff8000000000000 /* NaN */,
        0xfff8000000000000 /* NaN (negative) */, 0x7ff0000000000000 /* +infinity */, 0xfff0000000000000 /* -infinity */,
        0x0000000000000001 /* smallest subnormal */, 0x8000000000000001 /* -smallest subnormal */,
        0x7fefffffffffffff /* double max */, 0x3fb999999999999a /* 0.1 */, 0x3a1fb0f6be506019 /* 1e-28 */,
        0x3a0fb0f6be506019 /* 5e-29 */, 0x45f0000000000000 /* 2^96 */, 0x45efffffffffffff /* below 2^96 */,
        0x3fe0000000000000 /* 0.5 */, 0x430c6bf526340000 /* 1e15 */, 0x430c6bf52633fffc /* 999999999999999.5 */,
        0x42dc12218377de60 /* 123456789012345.5 */, 0x3cd203af9ee75616 /* 1e-15 */ };
    for (int i = 0; i < n + fixedDoubles.Length; i++) {
      double d = i < fixedDoubles.Length ? BitConverter.Int64BitsToDouble(unchecked((long)fixedDoubles[i])) : RandomDouble();
      o.WriteLine("d " + BitConverter.DoubleToInt64Bits(d).ToString("x") + " " + Try(() => Enc((decimal)d)));
    }
    // The plain invariant-culture parse refuses an exponent.
    string[] fixedTexts = { "1e5", "1E5", "2.5e-3", "1.50e1", "0e0", "12", "-1.50", " 7 ", "1,000.5", "1e" };
    for (int i = 0; i < fixedTexts.Length + n; i++) {
      string text = i < fixedTexts.Length ? fixedTexts[i] : (i % 3 == 0 ? EdgeNumberText() : RandomNumberText());
      o.WriteLine("P " + Hex(text) + " " + Try(() => Enc(decimal.Parse(text, inv))));
    }
    for (int i = 0; i < n; i++) {
      decimal a, b;
      DivisionShape(i % 5, out a, out b);
      o.WriteLine("/ " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(a / b)));
    }
    // Sums of a mantissa just short of 2^96 and a small amount a few places
    // further: the digits dropped to fit can round the sum up to 2^96.
    for (int i = 0; i < n / 4; i++) {
      bool neg = NextInt(2) == 0;
      int sa = NextInt(28);
      int sb = Math.Min(28, sa + NextInt(9) + 1);
      decimal a = Make(~0UL - (ulong)NextInt(3), ~0U, neg, sa);
      decimal b = Make((ulong)NextInt(1000000000), 0, NextInt(4) == 0 ? !neg : neg, sb);
      string op = NextInt(2) == 0 ? "+" : "-";
      o.WriteLine(op + " " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(op == "+" ? a + b : a - b)));
    }
    for (int i = 0; i < n / 2; i++) {
      decimal a, b;
      WideDivisionShape(i % 3, out a, out b);
      o.WriteLine("/ " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(a / b)));
    }
    for (int i = 0; i < twiceCorrected.GetLength(0); i++) {
      decimal a = twiceCorrected[i, 0], b = twiceCorrected[i, 1];
      o.WriteLine("/ " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(a / b)));
    }
    for (int i = 0; i < n / 2; i++) {
      decimal a, b;
      HighScaleProduct(i % 3 == 2, out a, out b);
      o.WriteLine("* " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(a * b)));
    }
    for (int i = 0; i < n / 2; i++) {
      decimal a, b;
      HighScaleQuotient(i % 4, out a, out b);
      o.WriteLine("/ " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(a / b)));
    }
    // Quotients carried one digit past the 38 places the dividend was sure
    // to take (exact there, or of a zero dividend), parsed at run time; the
    // last as the decimal fuzz target read it from its bytes.
    string[,] carried = { { "6", "0.91552734375" }, { "0", "0.12345678901" }, { "-0.0", "0.012345678901" } };
    for (int i = 0; i <= carried.GetLength(0); i++) {
      bool fromBytes = i == carried.GetLength(0);
      decimal a = fromBytes ? Fixed(0, 0, 0, false, 4) : decimal.Parse(carried[i, 0], inv);
      decimal b = fromBytes ? Fixed(0x30303030, 3, 0, false, 22) : decimal.Parse(carried[i, 1], inv);
      o.WriteLine("/ " + Enc(a) + " " + Enc(b) + " " + Try(() => Enc(a / b)));
    }
    o.Close();
  }
}
