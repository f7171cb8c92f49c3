// 200 REST requests in flight at once on loopback: the wall time from the
// first Send to the last callback, over the real transport against the local
// backend, frames stepped back to back. "Warm" reuses the client's open
// connections from the iteration before; "Cold" starts each iteration with a
// new client, so the connections are opened inside the measured time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/loopback_backend.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"
#include "platform/http/curl_http.h"

namespace {

constexpr int kInFlight = 200;

class LocalValidator : public BackendTargetSource {
 public:
  BackendTarget GetBackendTarget() const override { return BackendTarget::PROD; }
  bool IsLocalHostTestValidator() const override { return true; }
  bool IsLocalHostTestMatchMaker() const override { return false; }
  bool IsLocalHostTestTolkID() const override { return false; }
};

using Envelope = Model::VornResponse<int>;

struct Rig {
  Rig() {
    for (int i = 0; i < kInFlight; ++i) {
      paths.push_back("items/" + std::to_string(i));
      backend.Always("GET", paths.back(), local_backend::ScriptedReply::Success(i));
    }
    harness->Facility<core::ClientSettings>().Override(
        "localValidatorHost", "127.0.0.1:" + std::to_string(backend.Port(local_backend::BackendService::Validator)));
    SlotsOf(harness.GetEngine()).backendTarget.Fill(target);
    NewClient();
  }

  void NewClient() {
    http.reset();
    http = std::make_unique<platform::CurlHttp>(harness.GetEngine());
    harness->Facility<net::RestTransport>().UseClient(*http);
  }

  // Sends every request and steps frames until each has had its callback;
  // false when one is missing after the guard or got another's answer.
  bool RoundTrip() {
    int answered = 0;
    int wrong = 0;
    for (int i = 0; i < kInFlight; ++i) {
      net::RestClientHelper::Get<Envelope>(
          paths[static_cast<std::size_t>(i)],
          [&answered, &wrong, i](const Envelope* reply) {
            ++answered;
            if (reply == nullptr || reply->payload != i) ++wrong;
          },
          [&answered, &wrong](BackendResponseCode) {
            ++answered;
            ++wrong;
          });
    }
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (answered < kInFlight && std::chrono::steady_clock::now() < guard) harness.Step();
    return answered == kInFlight && wrong == 0;
  }

  local_backend::LoopbackBackend backend;
  engine::Harness harness;
  LocalValidator target;
  std::unique_ptr<platform::CurlHttp> http;
  std::vector<std::string> paths;
};

void BM_TwoHundredInFlightWarm(benchmark::State& state) {
  Rig rig;
  if (!rig.RoundTrip()) state.SkipWithError("a request was lost or got another's answer");
  for (auto _ : state) {
    if (!rig.RoundTrip()) {
      state.SkipWithError("a request was lost or got another's answer");
      break;
    }
  }
}
BENCHMARK(BM_TwoHundredInFlightWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TwoHundredInFlightCold(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    state.PauseTiming();
    rig.NewClient();
    state.ResumeTiming();
    if (!rig.RoundTrip()) {
      state.SkipWithError("a request was lost or got another's answer");
      break;
    }
  }
}
BENCHMARK(BM_TwoHundredInFlightCold)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
