// Test support for the backend session: a recording stand-in of the
// persistent root, and a fixture with the platform stand-ins over one
// in-memory cloud, the REST client over FakeHttp and the recording slots of
// core filled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "net/session/session_slots.h"
#include "platform/fake_services.h"
#include "platform/http/fake_http.h"

namespace net_testing {

class RecordingRoot : public net::PersistentRootLink {
 public:
  bool internetReachable = true;
  bool environmentReceived = true;
  std::string buildPrefix = "GOOGLE_1.4.2";
  bool userIsNew = false;
  std::vector<std::string> calls;  // "SendTrackingLogs <path>", "QuitApplication"

  bool IsInternetReachable() const override { return internetReachable; }
  bool IsEnvironmentReceived() const override { return environmentReceived; }
  std::string GetBuildPrefix() const override { return buildPrefix; }
  bool IsUserNew() const override { return userIsNew; }
  void SendTrackingLogs(const std::string& path, std::function<void()> onSuccess,
                        std::function<void()> onComplete) override {
    calls.push_back("SendTrackingLogs " + path);
    if (onSuccess) onSuccess();
    if (onComplete) onComplete();
  }
  void QuitApplication() override { calls.emplace_back("QuitApplication"); }
};

// Members go in reverse order of need: the stand-ins before the engine.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest();
  ~SessionTest() override;

  // The requests sent to `path` (after the validator's "/api/").
  std::vector<platform::HttpRequest> RequestsTo(const std::string& path) const;
  void FinishRequests();

  platform::FakeCloud cloud_;
  engine::Harness harness_;
  platform::FakeServices services_{harness_.GetEngine(), cloud_};
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingSlots slots_;
  RecordingRoot root_;
};

}  // namespace net_testing
