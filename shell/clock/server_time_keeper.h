// `ServerTimeKeeper`: the one clock every "now" of the client reads. It keeps
// the offset between the backend's Unix time and the engine's real time since
// start-up; until the first time request succeeds it answers the device's UTC
// time. The same background routine looks up the device's public IPv4
// address, which the log-in tracking event carries.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/slots/server_clock.h"
#include "core/time/date_time.h"
#include "engine/core/async_result.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "platform/http/http.h"

namespace shell {

class ServerTimeKeeper : public engine::Component, public ServerClock {
 public:
  static constexpr std::int64_t kNotSynchronised = -1;
  static constexpr std::string_view kAddressUnknown = "Not avaliable";
  static constexpr float kRetrySeconds = 3.0f;

  // Tells whether the device reaches the network; the routine runs it when
  // asked to ping. Null: never connected.
  using Probe = std::function<engine::AsyncResult<bool>()>;

  std::int64_t m_ServerTimeOffsetMs = kNotSynchronised;
  std::string m_UserIpAddress{kAddressUnknown};
  // Whether the last connectivity probe succeeded; a retry pings when set.
  bool m_HasConnection = false;

  void SetProbe(Probe probe) { probe_ = std::move(probe); }
  // The what-is-my-IP address; empty: no look-up is made.
  void SetAddressLookupUrl(std::string url) { lookupUrl_ = std::move(url); }

  std::int64_t GetRealtimeSinceStartupMS() const;
  std::int64_t GetCurrentEpochTimeMilliSeconds() const override;
  std::int64_t GetCurrentEpochTimeSeconds() const;
  DateTime GetCurrentDateTimeOffset() const;
  DateTime GetCurrentDateTimeUTC() const;
  std::int64_t GetCurrentDateTicks() const;
  std::string GetCurrentDate_YMD() const;
  std::string GetPreviousDayDate_YMD() const;
  std::string GetCurrentMonth() const;
  std::string GetCurrentYear() const;
  std::int64_t GetPreviousDayEpochTimeMilliSeconds(int days) const;
  bool IsSynchronised() const { return m_ServerTimeOffsetMs != kNotSynchronised; }
  bool IsLookingUpAddress() const { return lookup_.has_value(); }

  // One time request ("public/time"), to its end.
  engine::Task GetCurrentServerTimeRequest();
  // The synchronisation routine; with `repeat` it retries every 3 s while
  // the offset or the address is missing.
  engine::Task SynchroniseTime(bool pingNeeded, bool repeat);
  // Starts the routine on this component.
  void StartSynchronisation(bool pingNeeded, bool repeat);

 private:
  bool NeedsRetry() const;
  void StartAddressLookup();
  void ScheduleRetry();

  Probe probe_;
  std::string lookupUrl_;
  std::optional<engine::AsyncResult<platform::HttpResponse>> lookup_;
  bool requestProcessing_ = false;
};

}  // namespace shell
