/*
 * Answers time queries by adding a stored offset to the engine's real time, and falls back to the
 * device clock until that offset is known. The background routine probes the network if asked,
 * starts an address look-up without waiting for it, then awaits one time request. While something
 * is still missing, a repeating routine schedules a fresh run of itself after a delay. The offset
 * and later queries must use the same real-time reading, or the two would not cancel out.
 */
#include "shell/clock/server_time_keeper.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/log/game_log.h"
#include "core/paths/endpoints.h"
#include "core/validation/validation_utils.h"
#include "engine/core/engine.h"
#include "model/account/user_models.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"

namespace shell {

namespace {

std::string FormatDate(std::int64_t unixMs) {
  const engine::CivilTime civil = engine::ToCivil(unixMs);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
  return text;
}

}  // namespace

std::int64_t ServerTimeKeeper::GetRealtimeSinceStartupMS() const {
  // Real time is read as a single-precision float and scaled in single
  // precision, as every other reader of it does, so the offset and the
  // readings agree to the same rounding.
  const float product = GetEngine().GetTime().RealSinceStartup() * 1000.0f;
  // Converting an infinite float to an integer is undefined in C++, so that case gets a fixed
  // result.
  if (std::isinf(product)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(product);
}

std::int64_t ServerTimeKeeper::GetCurrentEpochTimeMilliSeconds() const {
  if (!IsSynchronised()) return GetEngine().GetClock().UtcNowMs();
  return m_ServerTimeOffsetMs + GetRealtimeSinceStartupMS();
}

std::int64_t ServerTimeKeeper::GetCurrentEpochTimeSeconds() const { return GetCurrentEpochTimeMilliSeconds() / 1000; }

DateTime ServerTimeKeeper::GetCurrentDateTimeOffset() const {
  return DateTime::FromUnixMs(GetCurrentEpochTimeMilliSeconds(), DateKind::Utc);
}

DateTime ServerTimeKeeper::GetCurrentDateTimeUTC() const {
  return DateTime::FromUnixMs(GetCurrentEpochTimeMilliSeconds(), DateKind::Utc);
}

std::int64_t ServerTimeKeeper::GetCurrentDateTicks() const { return GetCurrentDateTimeUTC().ticks; }

std::string ServerTimeKeeper::GetCurrentDate_YMD() const { return FormatDate(GetCurrentEpochTimeMilliSeconds()); }

std::string ServerTimeKeeper::GetPreviousDayDate_YMD() const {
  return FormatDate(GetPreviousDayEpochTimeMilliSeconds(1));
}

std::string ServerTimeKeeper::GetCurrentMonth() const {
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const engine::CivilTime civil = engine::ToCivil(GetCurrentEpochTimeMilliSeconds());
  return kMonths[civil.month - 1];
}

std::string ServerTimeKeeper::GetCurrentYear() const {
  return std::to_string(engine::ToCivil(GetCurrentEpochTimeMilliSeconds()).year);
}

std::int64_t ServerTimeKeeper::GetPreviousDayEpochTimeMilliSeconds(int days) const {
  // Widened before the product: in 32 bits 25 days would overflow, as 25 * 86'400'000 =
  // 2'160'000'000. A day is a flat 24 hours, and a negative count looks ahead.
  return GetCurrentEpochTimeMilliSeconds() - static_cast<std::int64_t>(days) * 86'400'000;
}

engine::Task ServerTimeKeeper::GetCurrentServerTimeRequest() {
  const std::int64_t callMs = GetRealtimeSinceStartupMS();
  requestProcessing_ = true;
  net::RestClientHelper::SetDefaultHeader("DeviceId", GetEngine().GetDevice().deviceId);
  net::RestClientHelper::Get<Model::VornResponse<Model::ServerTimeResponse>>(
      std::string(GameUtils::Endpoints::ServerTime),
      [this, callMs](const Model::VornResponse<Model::ServerTimeResponse>* response) {
        if (response != nullptr && response->IsSuccess() && response->payload.has_value()) {
          const std::int64_t now = GetRealtimeSinceStartupMS();
          // The server's stamp is taken to be half a round trip old when it arrives. Sent at 500
          // and received at 700 with a stamp of 1'000'000: 999'300 + 100 = 999'400, so the clock
          // then reads 1'000'100.
          m_ServerTimeOffsetMs = (response->payload->millisecondsEpochTime - now) + (now - callMs) / 2;
        }
        // Both callbacks must lower the flag, or the wait below would not end; an unusable answer
        // leaves the offset as it was.
        requestProcessing_ = false;
      },
      [this](BackendResponseCode) { requestProcessing_ = false; });
  co_await engine::Until([this] { return !requestProcessing_; });
}

bool ServerTimeKeeper::NeedsRetry() const { return m_UserIpAddress == kAddressUnknown || !IsSynchronised(); }

engine::Task ServerTimeKeeper::SynchroniseTime(bool pingNeeded, bool repeat) {
  bool connected = false;
  if (pingNeeded && probe_) {
    engine::AsyncResult<bool> probe = probe_();
    co_await engine::Until([&probe] { return probe.IsDone(); });
    const bool* answer = probe.Succeeded() ? probe.Value() : nullptr;
    connected = answer != nullptr && *answer;
  }
  if (connected) {
    GameUtils::GameLog::Log("Ping Sent successfully to GoogleDNS");
  } else if (pingNeeded) {
    // Without a probe a requested ping counts as failed, and this run asks for neither the address
    // nor the time.
    if (repeat && NeedsRetry()) ScheduleRetry();
    co_return;
  } else {
    GameUtils::GameLog::Log("Ping to GoogleDNS not requested");
  }
  if (m_UserIpAddress == kAddressUnknown && !lookup_.has_value()) StartAddressLookup();
  if (!IsSynchronised()) co_await GetCurrentServerTimeRequest();
  // The look-up may still be under way here, so a retry can be scheduled that finds the address
  // already filled in; with the offset set too, it requests nothing and schedules no other.
  if (repeat && NeedsRetry()) ScheduleRetry();
}

void ServerTimeKeeper::StartSynchronisation(bool pingNeeded, bool repeat) {
  engine::StartTask(*this, SynchroniseTime(pingNeeded, repeat));
}

namespace {

engine::Task RetryLater(ServerTimeKeeper& keeper) {
  co_await engine::Seconds(ServerTimeKeeper::kRetrySeconds);
  keeper.StartSynchronisation(keeper.m_HasConnection, true);
}

}  // namespace

void ServerTimeKeeper::ScheduleRetry() { engine::StartTask(*this, RetryLater(*this)); }

void ServerTimeKeeper::StartAddressLookup() {
  if (lookupUrl_.empty()) return;
  platform::HttpRequest request;
  request.url = lookupUrl_;
  lookup_ = net::CurrentRestTransport().Client().Send(std::move(request));
  // The keeper comes in as a parameter, not a capture: the lambda object is gone once this
  // statement ends, while parameters live on in the coroutine's frame.
  engine::StartTask(*this, [](ServerTimeKeeper& self) -> engine::Task {
    co_await engine::Until([&self] { return self.lookup_->IsDone(); });
    const platform::HttpResponse* response = self.lookup_->Value();
    if (response != nullptr && response->IsSuccessStatus() && ValidationUtils::IsValidIPv4(response->body)) {
      self.m_UserIpAddress = response->body;
    }
    // Emptying this last lets a later run start another look-up.
    self.lookup_.reset();
  }(*this));
}

}  // namespace shell
