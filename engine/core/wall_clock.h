// The wall clock: UTC now in Unix milliseconds and the device's local offset.
// A fake clock moves with the frames' real time; the system clock reads the
// operating system's. The server-synchronised clock of the app sits above it.
#pragma once

#include <cstdint>

namespace engine {

// A broken-down calendar date and time (proleptic Gregorian).
struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;  // 0 = Sunday
};

CivilTime ToCivil(std::int64_t unixMs);
std::int64_t FromCivil(const CivilTime& civil);

class WallClock {
 public:
  enum class Source { Fake, System };

  explicit WallClock(Source source = Source::Fake);

  std::int64_t UtcNowMs() const;
  std::int64_t LocalOffsetMs() const { return localOffsetMs_; }
  std::int64_t LocalNowMs() const { return UtcNowMs() + localOffsetMs_; }
  CivilTime UtcNow() const { return ToCivil(UtcNowMs()); }
  CivilTime LocalNow() const { return ToCivil(LocalNowMs()); }
  std::int64_t ToLocalMs(std::int64_t utcMs) const { return utcMs + localOffsetMs_; }
  std::int64_t ToUtcMs(std::int64_t localMs) const { return localMs - localOffsetMs_; }

  // Fake clock only: set now, and let frames move it.
  void SetUtcNowMs(std::int64_t ms);
  void SetLocalOffsetMs(std::int64_t offsetMs) { localOffsetMs_ = offsetMs; }
  void Advance(std::int64_t micros);
  Source GetSource() const { return source_; }

 private:
  Source source_;
  std::int64_t fakeUtcUs_ = 0;
  std::int64_t localOffsetMs_ = 0;
};

}  // namespace engine
