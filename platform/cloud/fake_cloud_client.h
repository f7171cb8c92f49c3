// The cloud services client stand-in for one engine over the in-memory
// cloud: the dependency check (its status and outcome scriptable; it
// completes inside the simulated worker context), the default app
// ("[DEFAULT]", configured with `defaultOptions`, the platform's production
// configuration) and named apps, each with an authentication and a database
// stand-in. All apps share the one in-memory project. Journalled on
// "cloud.app" with the API key redacted.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/cloud/cloud_client.h"
#include "platform/script/scripted_outcome.h"

namespace engine {
class Engine;
}

namespace platform {

struct FakeCloud;
class FakeCloudAuth;
class FakeCloudDatabase;

enum class CloudClientCall { CheckAndFixDependencies };

class FakeCloudApp : public CloudApp {
 public:
  FakeCloudApp(engine::Engine& engine, FakeCloud& cloud, std::string name, CloudAppOptions options, bool isDefault);
  ~FakeCloudApp() override;

  const std::string& Name() const override { return name_; }
  const CloudAppOptions& Options() const override { return options_; }
  bool IsDefault() const override { return default_; }
  CloudAuth& Auth() override;
  CloudDatabase& Database() override;

  FakeCloudAuth& FakeAuth() { return *auth_; }
  FakeCloudDatabase& FakeDatabase() { return *database_; }

 private:
  std::string name_;
  CloudAppOptions options_;
  bool default_;
  std::unique_ptr<FakeCloudAuth> auth_;
  std::unique_ptr<FakeCloudDatabase> database_;
};

class FakeCloudClient : public CloudServicesClient {
 public:
  static constexpr const char* kDefaultAppName = "[DEFAULT]";

  FakeCloudClient(engine::Engine& engine, FakeCloud& cloud, CloudAppOptions defaultOptions = {});
  ~FakeCloudClient() override;

  engine::AsyncResult<DependencyStatus> CheckAndFixDependencies() override;
  CloudApp& DefaultApp() override;
  CloudApp& CreateApp(const CloudAppOptions& options, const std::string& name) override;

  // --- For tests ------------------------------------------------------------
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }
  CallScript<CloudClientCall>& Script() { return script_; }
  // The app of that name, or null.
  FakeCloudApp* FindApp(const std::string& name);

 private:
  FakeCloudApp& Make(const std::string& name, const CloudAppOptions& options, bool isDefault);

  engine::Engine& engine_;
  FakeCloud& cloud_;
  CloudAppOptions defaultOptions_;
  DependencyStatus status_ = DependencyStatus::Available;
  CallScript<CloudClientCall> script_;
  std::map<std::string, std::unique_ptr<FakeCloudApp>> apps_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
