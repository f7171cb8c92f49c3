// Decimal text from outside (JSON numbers, backend records) and arithmetic
// on whatever it yields: no crash, no undefined behaviour, only the
// documented errors, and text that survives a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sim/values/decimal.h"

using Raid::Decimal;

namespace {

// Reads 16 bytes, low byte first, as three words of digits and one of flags. Bit 0 of the last
// word is the sign and the rest, modulo 29, a scale of 0 to 28: 59 gives a negative number of
// scale 0.
Decimal FromBytes(const uint8_t* p) {
  uint32_t w[4];
  for (int i = 0; i < 4; ++i) {
    w[i] = static_cast<uint32_t>(p[4 * i]) | static_cast<uint32_t>(p[4 * i + 1]) << 8 |
           static_cast<uint32_t>(p[4 * i + 2]) << 16 | static_cast<uint32_t>(p[4 * i + 3]) << 24;
  }
  return Decimal::FromParts(w[0], w[1], w[2], (w[3] & 1) != 0, static_cast<int>(w[3] >> 1) % 29);
}

// Lets the two arithmetic errors pass; any other exception escapes and stops the run.
template <class F>
void Expect(F f) {
  try {
    f();
  } catch (const std::overflow_error&) {
  } catch (const std::domain_error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Decimal d = Decimal::Parse(text);
    const Decimal back = Decimal::Parse(d.ToString());
    // Scale is compared as well as value, so 1.50 coming back as 1.5 fails.
    if (back != d || back.Scale() != d.Scale()) std::abort();
  } catch (const std::invalid_argument&) {
  } catch (const std::overflow_error&) {
  }

  if (size >= 32) {
    const Decimal a = FromBytes(data);
    const Decimal b = FromBytes(data + 16);
    Expect([&] { (void)(a + b); });
    Expect([&] { (void)(a - b); });
    Expect([&] { (void)(a * b); });
    Expect([&] { (void)(a / b); });
    // With b zero the check below could not hold, so the remainder has to throw first.
    Expect([&] {
      const Decimal r = a % b;
      if (Decimal::Abs(r) >= Decimal::Abs(b)) std::abort();
    });
    Expect([&] { (void)a.ToInt32(); });
    (void)Decimal::Compare(a, b);
    (void)Decimal::Round(a, static_cast<int>(data[0] % 29));
    (void)Decimal::Floor(a);
    (void)Decimal::Ceiling(b);
    (void)a.ToDouble();
    // May overflow: the double nearest to 2^96 - 1 is 2^96, too large for 96 bits.
    Expect([&] { (void)Decimal::FromDouble(b.ToDouble()); });
  }
  return 0;
}
