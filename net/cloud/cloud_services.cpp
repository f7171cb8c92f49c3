/*
 * Keeps the cloud app pointer and the three services in a state object that belongs to the current
 * engine, and looks that state up on every call. CreateServices first has SetUpApp choose the app
 * and then builds the services. The database service finds the app through App when it is used,
 * not when it is built. Without a current engine the set-up calls do nothing and the accessors
 * return null.
 */
#include "net/cloud/cloud_services.h"

#include <memory>
#include <string>

#include "core/log/game_log.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "net/session/platform_services.h"
#include "platform/cloud/cloud_client.h"

namespace net {

namespace {

// The holder's state of one engine.
struct CloudServicesState {
  explicit CloudServicesState(engine::Engine& engine) : engine_(engine) {}

  engine::Engine& engine_;
  // Not owned here: it points at an app the cloud client handed out by reference.
  platform::CloudApp* app = nullptr;
  std::unique_ptr<CloudAuthService> auth;
  std::unique_ptr<CloudPlaceholderService> placeholder;
  std::unique_ptr<CloudDatabaseService> database;
};

CloudServicesState* State() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<CloudServicesState>() : nullptr;
}

// Returns an owned string because the revealed value belongs to the local setting. Null settings
// and an absent key both give an empty string.
std::string Setting(const core::ClientSettings* settings, std::string_view key) {
  if (settings == nullptr) return std::string();
  const std::optional<core::SecretSetting> value = settings->Get(key);
  return value ? std::string(value->Reveal()) : std::string();
}

}  // namespace

platform::CloudAppOptions CloudServices::DevelopmentOptions() {
  const core::ClientSettings* settings = core::CurrentClientSettings();
  platform::CloudAppOptions options;
  options.appId = Setting(settings, kDevAppIdKey);
  options.apiKey = Setting(settings, kDevApiKeyKey);
  options.messagingSenderId = Setting(settings, kDevSenderIdKey);
  options.projectId = Setting(settings, kDevProjectIdKey);
  options.databaseUrl = Setting(settings, kDevDatabaseUrlKey);
  return options;
}

void CloudServices::SetUpApp() {
  CloudServicesState* state = State();
  if (state == nullptr) return;
  PlatformServices& services = ServicesOf(state->engine_);
  // App keeps its previous value on this path, null on the first call, and CreateServices still
  // goes on to build the services. A non-null Auth therefore does not prove that App is non-null.
  if (services.cloud == nullptr) {
    GameUtils::GameLog::LogError("[CloudServices] No cloud services client to set up the app with", true);
    return;
  }
  const BackendTargetSource* target = SlotsOf(state->engine_).backendTarget.Get();
  // Without a target source the target counts as DEV, so production is used only when a source
  // names it.
  const BackendTarget current = target != nullptr ? target->GetBackendTarget() : BackendTarget::DEV;
  state->app = current == BackendTarget::PROD
                   ? &services.cloud->DefaultApp()
                   : &services.cloud->CreateApp(DevelopmentOptions(), std::string(kDevAppName));
}

void CloudServices::CreateServices() {
  CloudServicesState* state = State();
  // The auth pointer doubles as the mark that creation has run, which also keeps a repeated call
  // from choosing the app again.
  if (state == nullptr || state->auth != nullptr) return;
  SetUpApp();
  state->auth = std::make_unique<CloudAuthService>(state->engine_);
  state->placeholder = std::make_unique<CloudPlaceholderService>();
  state->database = std::make_unique<CloudDatabaseService>();
}

platform::CloudApp* CloudServices::App() {
  CloudServicesState* state = State();
  return state != nullptr ? state->app : nullptr;
}

ICloudAuthService* CloudServices::Auth() {
  CloudServicesState* state = State();
  return state != nullptr ? state->auth.get() : nullptr;
}

ICloudPlaceholderService* CloudServices::Placeholder() {
  CloudServicesState* state = State();
  return state != nullptr ? state->placeholder.get() : nullptr;
}

ICloudDatabaseService* CloudServices::Database() {
  CloudServicesState* state = State();
  return state != nullptr ? state->database.get() : nullptr;
}

}  // namespace net
