#include "platform/cloud/fake_cloud_client.h"

#include "engine/core/engine.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/cloud/fake_cloud_auth.h"
#include "platform/cloud/fake_cloud_database.h"
#include "platform/script/later.h"
#include "platform/script/redact.h"

namespace platform {

namespace {
constexpr const char* kChannel = "cloud.app";
}

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. With no default case in the switch, a
  // compiler can warn when a new status is not handled.
  return "Unknown";
}

// auth_ is built from the member name_, as the parameter has been moved from by then. This relies
// on name_ being declared before auth_ in the class.
FakeCloudApp::FakeCloudApp(engine::Engine& engine, FakeCloud& cloud, std::string name, CloudAppOptions options,
                           bool isDefault)
    : name_(std::move(name)),
      options_(std::move(options)),
      default_(isDefault),
      auth_(std::make_unique<FakeCloudAuth>(engine, cloud.accounts, name_)),
      database_(std::make_unique<FakeCloudDatabase>(engine, cloud.documents)) {}

FakeCloudApp::~FakeCloudApp() = default;

CloudAuth& FakeCloudApp::Auth() { return *auth_; }
CloudDatabase& FakeCloudApp::Database() { return *database_; }

FakeCloudClient::FakeCloudClient(engine::Engine& engine, FakeCloud& cloud, CloudAppOptions defaultOptions)
    : engine_(engine), cloud_(cloud), defaultOptions_(std::move(defaultOptions)) {}

FakeCloudClient::~FakeCloudClient() = default;

engine::AsyncResult<DependencyStatus> FakeCloudClient::CheckAndFixDependencies() {
  engine_.GetJournal().Info(kChannel, "CheckAndFixDependencies");
  // The scripted outcome is taken at the call, while status_ is read when the function runs, so a
  // status set in between is the one reported.
  return CompleteLater<DependencyStatus>(engine_, script_.Next(CloudClientCall::CheckAndFixDependencies),
                                         CompletesOn::Worker, alive_, [this] { return status_; });
}

CloudApp& FakeCloudClient::DefaultApp() {
  if (FakeCloudApp* app = FindApp(kDefaultAppName)) return *app;
  return Make(kDefaultAppName, defaultOptions_, true);
}

CloudApp& FakeCloudClient::CreateApp(const CloudAppOptions& options, const std::string& name) {
  if (FakeCloudApp* app = FindApp(name)) {
    // Other options for a known name are an error in the journal, not a failure: the caller still
    // gets the existing app with its first options.
    if (!(app->Options() == options)) {
      engine_.GetJournal().Error(kChannel, "CreateApp: an app of this name exists with other options; kept as it was",
                                 {{"name", name}});
    }
    return *app;
  }
  return Make(name, options, false);
}

FakeCloudApp* FakeCloudClient::FindApp(const std::string& name) {
  auto it = apps_.find(name);
  return it == apps_.end() ? nullptr : it->second.get();
}

// The name must not be in apps_ yet, as both callers make sure. emplace would keep the existing
// entry, and the returned reference would point to a destroyed app.
FakeCloudApp& FakeCloudClient::Make(const std::string& name, const CloudAppOptions& options, bool isDefault) {
  engine_.GetJournal().Info(kChannel, isDefault ? "DefaultApp" : "CreateApp",
                            {{"name", name},
                             {"appId", options.appId},
                             {"apiKey", Redacted(options.apiKey)},
                             {"senderId", options.messagingSenderId},
                             {"projectId", options.projectId},
                             {"databaseUrl", RedactUrl(options.databaseUrl)}});
  auto app = std::make_unique<FakeCloudApp>(engine_, cloud_, name, options, isDefault);
  // Taken before the pointer is moved into the map. The app itself stays where it is on the heap,
  // so references remain valid as more apps are added.
  FakeCloudApp& ref = *app;
  apps_.emplace(name, std::move(app));
  return ref;
}

}  // namespace platform
