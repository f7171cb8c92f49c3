// Test support for the endpoint groups over real HTTP: a local backend
// on free loopback ports, the REST client on the real transport with all
// three services pointed at its listeners (PROD target), the manager slots
// and the net slots filled with recording stand-ins, and frames stepped
// until a condition holds (a generous guard against a hang, no speed
// figure).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "backend/loopback_backend.h"
#include "core/settings/client_settings.h"
#include "core/testing/recording_slots.h"
#include "core/testing/shipped_files.h"
#include "engine/core/harness.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/recording_net_slots.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/real_time_wait.h"

namespace net_testing {

class BackendEndpointTest : public ::testing::Test {
 protected:
  BackendEndpointTest() {
    ConfigureHosts(harness_->Facility<core::ClientSettings>(), backend_);
    slots_.FillAll(harness_.GetEngine());
    netSlots_.FillAll(harness_.GetEngine());
    target_.target = BackendTarget::PROD;
    target_.localValidator = true;
    target_.localMatchMaker = true;
    target_.localTolkId = true;
    UseHttp(harness_.GetEngine(), http_, target_);
  }

  [[nodiscard]] bool Until(const std::function<bool()>& done) {
    return platform::test_support::StepUntilReal(harness_, done, std::chrono::seconds(30));
  }
  // Every request sent has its answer, and the frame after it has run.
  [[nodiscard]] bool Settle() {
    const bool settled = Until([&] { return http_.InFlight() == 0; });
    harness_.Step();
    return settled && http_.InFlight() == 0;
  }

  local_backend::LoopbackBackend backend_;
  engine::Harness harness_{core_testing::WithShippedFiles()};
  platform::CurlHttp http_{harness_.GetEngine()};
  core_testing::RecordingSlots slots_;
  RecordingNetSlots netSlots_;
  core_testing::RecordingBackendTarget target_;
};

}  // namespace net_testing
