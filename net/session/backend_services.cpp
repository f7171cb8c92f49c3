// The one-time set-up of the outside services: attribution, the cloud
// services client (after its dependency check), crash reports, the cloud
// database, the notification permission and the push handlers.
#include <string>

#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/settings/client_settings.h"
#include "engine/core/caught_exceptions.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/session/session_slots.h"
#include "net/tracking/analytics_events.h"
#include "net/tracking/tracking_service.h"
#include "platform/cloud/cloud_client.h"
#include "platform/tracking/attribution.h"
#include "platform/tracking/crash_reporter.h"
#include "platform/tracking/notification_permission.h"
#include "platform/tracking/push_messaging.h"

namespace net {

namespace {

constexpr const char* kDefaultDependencyLogPath = "logs/cloud-dependencies";

// Falls back to the default when there are no settings, no such key or a value of another family.
// For example "logs/a" is kept, while "other/logs/a" gives the default, because rfind from 0
// matches only at the start.
std::string DependencyLogPath() {
  const core::ClientSettings* settings = core::CurrentClientSettings();
  const std::optional<core::SecretSetting> path =
      settings != nullptr ? settings->Get(BackendManager::kDependencyLogPathKey) : std::nullopt;
  const std::string value = path ? std::string(path->Reveal()) : std::string();
  // Only a log path of the backend's "logs/" family is used.
  return value.rfind("logs/", 0) == 0 ? value : std::string(kDefaultDependencyLogPath);
}

}  // namespace

// Polls until the root link reports both internet and a received environment; a missing root
// counts as not ready yet. After that the flag makes further updates return at once.
void BackendManager::OnUpdate() {
  if (m_ServicesInitStarted) return;
  const PersistentRootLink* root = FindSessionSlot(&SessionSlots::root);
  if (root == nullptr || !root->IsInternetReachable() || !root->IsEnvironmentReceived()) return;
  SetPlayerData(nullptr, false);
  // Set before StartServices, whose work goes on past its return through the dependency check; the
  // next update must not start it again.
  m_ServicesInitStarted = true;
  StartServices();
}

// Starts attribution and then the dependency check. It may return before the check is done; the
// rest of the set-up continues in OnDependencies.
void BackendManager::StartServices() {
  GameUtils::IncrementTrackingEvent(GameUtils::TrackingEvents::BackendManager,
                                    GameUtils::TrackingEvents::Category::Managers);
  PlatformServices& services = ServicesOf(GetEngine());
  if (services.attribution != nullptr) {
    // Added before Start, so that a referral raised while starting finds its listener. The auth
    // slot is looked up when the referral comes, as it may be filled later than this.
    services.attribution->ReferralDetected().Add(this, [](const std::string& code) {
      if (PersistentAuthLink* auth = FindSessionSlot(&SessionSlots::auth)) auth->HandleReferalCode(code);
    });
    services.attribution->Start();
  }
  if (services.cloud == nullptr) {
    // A missing client is treated as a failed check, so it takes the same path of error lines,
    // tracking log and quitting.
    OnDependencies(false, "no cloud services client", std::string());
    return;
  }
  // Both are prepared here so that the continuation below, on the client's thread, needs no bare
  // pointer to this manager.
  engine::MainThread* dispatcher = &GetEngine().GetDispatcher();
  const auto onDependencies = engine::WhileAlive(*this, &BackendManager::OnDependencies);
  services.cloud->CheckAndFixDependencies().Then(
      [dispatcher, onDependencies](const engine::AsyncResult<platform::DependencyStatus>& checked) {
        // The client's thread: only the hand-over happens here.
        const platform::DependencyStatus* status = checked.Value();
        // No value means the check itself failed: available is then false, the status text is
        // "none" and the reason is in the error. The three are copied out because the posted job
        // runs later, when the reference to the result may no longer hold.
        const bool available = status != nullptr && *status == platform::DependencyStatus::Available;
        const std::string statusText = status != nullptr ? platform::ToString(*status) : "none";
        const std::string failure = checked.Error();
        dispatcher->Post(
            [onDependencies, available, statusText, failure] { onDependencies(available, statusText, failure); });
      });
}

// The fork of the set-up: only an available result leads on to CloudServicesReady. Otherwise
// m_IsLoaded stays false, and OnUpdate does not try again because its flag is already set.
void BackendManager::OnDependencies(bool available, const std::string& status, const std::string& failure) {
  if (available) {
    CloudServicesReady();
    return;
  }
  GameUtils::GameLog::LogError("[BackendManager] Could not resolve all cloud services dependencies: " + status, true);
  GameUtils::GameLog::LogError("[BackendManager] Creating the cloud app failed: " + failure, true);
  if (PersistentRootLink* root = FindSessionSlot(&SessionSlots::root)) {
    // Quitting waits in the callback so that the log can be sent first. The root is looked up
    // again there, since the slot may have been emptied in the meantime.
    root->SendTrackingLogs(DependencyLogPath(), nullptr, [] {
      if (PersistentRootLink* now = FindSessionSlot(&SessionSlots::root)) now->QuitApplication();
    });
  }
}

// Crash reporting is set up ahead of the auth, database and analytics steps, so that failures the
// engine catches from then on have somewhere to go.
void BackendManager::CloudServicesReady() {
  CloudServices::CreateServices();
  PlatformServices& services = ServicesOf(GetEngine());
  if (services.crashes != nullptr) {
    services.crashes->SetReportUncaughtExceptionsAsFatal(true);
    // From now on what the engine catches in game code is reported too.
    engine::Engine& engine = GetEngine();
    // The reporter is looked up for each exception and not captured, so a service that has become
    // null is skipped.
    engine.Facility<engine::CaughtExceptions>().SetSink([&engine](std::exception_ptr error) {
      if (platform::CrashReporter* crashes = ServicesOf(engine).crashes) crashes->LogException(std::move(error));
    });
  }
  if (PersistentAuthLink* auth = FindSessionSlot(&SessionSlots::auth)) auth->Init();
  if (DatabaseManager* database = CurrentDatabaseManager()) database->Init();
  AnalyticsEvents::SendGameOpened();
  // Runs beside the set-up: the player may take many frames to answer, and the steps below do not
  // wait for it.
  engine::StartTask(*this, RequestNotificationPermission());
  if (services.push != nullptr) {
    // A local copy, so that the handler captures just this pointer and reads neither the manager
    // nor the set of services from another thread.
    platform::Attribution* attribution = services.attribution;
    // These run on the messaging client's thread: they only log (never the
    // token) and hand the token to the attribution client.
    services.push->TokenReceived().Add(this, [attribution](const std::string& token) {
      GameUtils::GameLog::Log("[BackendManager] Push registration token received");
      if (attribution != nullptr) attribution->UpdateServerUninstallToken(token);
    });
    services.push->MessageReceived().Add(this, [](const platform::PushMessage& /*message*/) {
      GameUtils::GameLog::Log("[BackendManager] Push message received");
    });
  }
  // Set last, so that whoever sees it true finds all the steps above done or, for the permission,
  // begun.
  m_IsLoaded = true;
}

// Asks once and then checks the status frame by frame while it is pending; the answer itself is
// not used here. The shared pointer keeps the request alive between frames, and a missing service
// or a null request ends the task at once.
engine::Task BackendManager::RequestNotificationPermission() {
  platform::NotificationPermission* permission = ServicesOf(GetEngine()).permission;
  if (permission == nullptr) co_return;
  const std::shared_ptr<const platform::PermissionRequest> request = permission->Request();
  while (request != nullptr && request->Status() == platform::PermissionStatus::Pending) co_await engine::NextFrame();
}

}  // namespace net
