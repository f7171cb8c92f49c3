// Test support: one engine with the whole persistent scene over the
// platform stand-ins, FakeHttp for the REST traffic, the repository's
// assets and a server configuration document in the cloud, so a start-up
// runs to the log-in scene. The probe resolves "localhost" (or nothing, to
// fail), on a real worker thread, so steps go by real time as well.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/fake_services.h"
#include "platform/testing/fake_http.h"

namespace shell {
class PersistentManagers;
}

namespace shell_testing {

class StartupTest : public ::testing::Test {
 protected:
  StartupTest();
  ~StartupTest() override;

  // Builds the persistent scene with the stand-in popups manager and the
  // managers `registerManagers` puts on the root; the start-up begins.
  shell::PersistentManagers& Start(const std::function<void(shell::PersistentManagers&)>& registerManagers = {});
  // Frames (back to back, the probe's worker thread given time) until
  // `done` holds; false after `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 3000);
  // The start-up journal lines ("step=4 06_AddressableManager done").
  std::vector<std::string> StepLines();
  std::size_t Posts(const std::string& path);
  void WriteServerConfig();
  // A new engine over the same cloud and saved preferences.
  void Restart();

  platform::FakeCloud cloud_;
  engine::Harness harness_;
  std::unique_ptr<platform::FakeServices> services_;
  std::unique_ptr<platform::FakeHttp> http_;
  std::string probeHost_ = "localhost";
  shell::PersistentManagers* root_ = nullptr;

 private:
  void Prepare();
  void DropRoot();
};

}  // namespace shell_testing
