/*
 * Starts the game's managers in a fixed order and then serves as the root through which they reach
 * each other. OnCreate publishes the slots, OnEnabled starts Creation once, and Creation launches
 * ManagersSetup, while OnStart runs the audio and controls setup beside it. These tasks do not
 * call each other back: they poll shared flags such as m_HasConnection, m_EnvironmentSet and each
 * manager's m_IsLoaded. SetupPostLogin is a second stage for the managers needed after the log-in.
 * Once running, the root watches for idle players and forwards input to the persistent UI.
 */
#include "shell/root/persistent_managers.h"

#include <chrono>

#include <nlohmann/json.hpp>
#include "content/database/addressable_manager.h"
#include "content/database/loading_screen.h"
#include "content/memory/memory_manager.h"
#include "core/log/game_log.h"
#include "core/performance/performance_settings.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "core/utils/pointer_input.h"

#include "core/paths/tracking_events.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/render/camera.h"
#include "engine/render/device_settings.h"
#include "model/player/loaded_account_tables.h"
#include "model/player/player_services.h"
#include "model/replies/vorn_response.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/environment_api.h"
#include "net/endpoints/users_self_api.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "net/session/server_data_manager.h"
#include "platform/http/connectivity_probe.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/camera/camera_shake_manager.h"
#include "shell/clock/server_time_keeper.h"
#include "shell/input/controls.h"
#include "shell/input/controls_routing.h"
#include "shell/input/input_manager.h"
#include "shell/orientation/orientation_manager.h"
#include "shell/root/dialogue_control.h"
#include "shell/root/loading_screen_control.h"
#include "shell/root/match_control.h"
#include "shell/root/persistent_auth.h"
#include "shell/root/persistent_ui_input.h"
#include "shell/root/popups_control.h"
#include "shell/root/purchase_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"

namespace shell {

std::string PersistentManagers::BUILD;

namespace {

// A setting that is not there reads as an empty string, so callers cannot tell it from one stored
// empty.
std::string Setting(engine::Engine& engine, std::string_view key) {
  const std::optional<core::SecretSetting> value = engine.Facility<core::ClientSettings>().Get(key);
  return value.has_value() ? std::string(value->Reveal()) : std::string();
}

// The match is exact and case-sensitive: "PROD" gives a target, "prod" gives none, and
// EnvironmentRequest then keeps the configured one.
std::optional<BackendTarget> TargetNamed(const std::string& name) {
  if (name == "DEV") return BackendTarget::DEV;
  if (name == "STAGE") return BackendTarget::STAGE;
  if (name == "DEMO") return BackendTarget::DEMO;
  if (name == "PROD") return BackendTarget::PROD;
  return std::nullopt;
}

const char* TargetName(BackendTarget target) {
  switch (target) {
    case BackendTarget::DEV:
      return "DEV";
    case BackendTarget::STAGE:
      return "STAGE";
    case BackendTarget::DEMO:
      return "DEMO";
    case BackendTarget::PROD:
      return "PROD";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn when a new target is not handled.
  return "DEV";
}

// An empty place counts as not loaded, so a wait built on this goes on until a manager stands
// there and reports itself loaded. Run and WaitForLoaded treat a missing manager the other way and
// pass at once.
template <class T>
bool Loaded(const engine::Ref<T>& manager) {
  const T* m = manager.Get();
  return m != nullptr && m->m_IsLoaded;
}

}  // namespace

// Defined here, where the types behind owning pointers such as controls_ and probe_ are complete.
PersistentManagers::PersistentManagers() = default;
PersistentManagers::~PersistentManagers() = default;

// Publishes what the root's places hold at the moment OnCreate runs. An empty place is skipped and
// leaves its slot as it was.
void PersistentManagers::FillSlots() {
  engine::Engine& engine = GetEngine();
  ManagerSlots& slots = SlotsOf(engine);
  if (InputManager* input = m_InputManager.Get()) slots.input.Fill(*input);
  if (AudioManager* audio = m_AudioManager.Get()) slots.audio.Fill(*audio);
  if (OrientationManager* orientation = m_OrientationManager.Get()) slots.orientation.Fill(*orientation);
  if (ServerTimeKeeper* clock = m_Clock.Get()) slots.serverClock.Fill(*clock);
  slots.cameras.Fill(*this);
  // The platform's browser and crash reporter, which core's popups and log
  // reach through their slots.
  const net::PlatformServices& services = net::ServicesOf(engine);
  if (services.browser != nullptr) slots.browser.Fill(*services.browser);
  if (services.crashes != nullptr) slots.crashReporter.Fill(*services.crashes);
  net::SessionSlotsOf(engine).root.Fill(*this);
}

// Empties a slot only while it still holds what this root put there, so a slot that someone else
// has filled since keeps its new entry. The account tables have to leave their slot here, before
// accountTables_ frees them.
void PersistentManagers::ClearSlots() {
  engine::Engine& engine = GetEngine();
  ManagerSlots& slots = SlotsOf(engine);
  if (slots.cameras.Get() == this) slots.cameras.Clear();
  const net::PlatformServices& services = net::ServicesOf(engine);
  if (services.browser != nullptr && slots.browser.Get() == services.browser) slots.browser.Clear();
  if (services.crashes != nullptr && slots.crashReporter.Get() == services.crashes) slots.crashReporter.Clear();
  net::SessionSlots& session = net::SessionSlotsOf(engine);
  if (session.root.Get() == this) session.root.Clear();
  Slot<Model::AccountTables>& tables = Model::AccountTablesSlot(engine);
  if (accountTables_ != nullptr && tables.Get() == accountTables_.get()) tables.Clear();
}

void PersistentManagers::OnCreate() {
  Singleton<PersistentManagers>::OnCreate();
  // A second root stops here with no probe_ and no slots filled. OnEnabled repeats the check, so
  // such a root never starts the tasks that use probe_.
  if (Instance() != this) return;
  probe_ = std::make_unique<platform::ConnectivityProbe>(GetEngine());
  FillSlots();
}

void PersistentManagers::OnEnabled() {
  // Tasks run from enabling on: the creation starts at the first.
  if (creationStarted_ || Instance() != this) return;
  creationStarted_ = true;
  engine::StartTask(*this, Creation());
}

void PersistentManagers::OnDestroyed() {
  // The routing was built on controls_ and on this root, so it goes first, while both still exist.
  routing_.reset();
  SendDisconnect();
  ClearSlots();
}

// Prepares what the requests and the idle check rely on, then leaves the long work to tasks of its
// own, so it ends without waiting for the managers.
engine::Task PersistentManagers::Creation() {
  engine::Engine& engine = GetEngine();
  engine.Facility<engine::DeviceSettings>().SetSleepTimeout(-1);
  engine::Prefs& prefs = engine.GetPrefs();
  // Both keys missing marks a first launch. FirstLaunchEvent is 1 while the event is still to be
  // sent and 2 once it was; after a failed send it stays 1, so the next start treats the player as
  // new and tries again.
  if (!prefs.HasKey("Resolution") && !prefs.HasKey("FirstLogin")) {
    prefs.SetInt("FirstLaunchEvent", 1);
    prefs.SetInt("FirstLogin", 1);
    prefs.Save();
  }
  const net::BackendManager* backend = m_BackendManager.Get();
  const BackendTarget configured = backend != nullptr ? backend->m_BackendPointingTo : BackendTarget::DEV;
  // Both DEV and DEMO are reported as "development". This is the configured target; the answer to
  // EnvironmentRequest may still change it.
  const char* environment = configured == BackendTarget::PROD    ? "production"
                            : configured == BackendTarget::STAGE ? "stage"
                                                                 : "development";
  engine.GetJournal().Info("startup", "online services initialised", {{"environment", environment}});
  // Joins prefix and version with an underscore: "A" and "1.2" would give "A_1.2". It has to be
  // set before the Build header below takes it.
  BUILD = GetBuildPrefix() + "_" + engine.GetDevice().appVersion;
  m_LastInputTime = engine.GetTime().RealSinceStartup();
  net::RestClientHelper::SetDefaultHeader("Build", BUILD);
  if (prefs.GetInt("FirstLaunchEvent", 0) == 1) {
    m_UserIsNew = true;
    // Receives the root as an argument instead of capturing it, because the answer can arrive
    // after the root is gone.
    const auto onSent = [](PersistentManagers& root) {
      root.GetEngine().GetPrefs().SetInt("FirstLaunchEvent", 2);
      root.GetEngine().GetPrefs().Save();
    };
    engine::StartTask(*this, SendTrackingLogs(nullptr, engine::WhileAlive(*this, onSent), kFirstLaunchPath));
  }
  engine::StartTask(*this, ManagersSetup());
  co_return;
}

void PersistentManagers::OnStart() { engine::StartTask(*this, AudioSetup()); }

// Runs beside ManagersSetup and is held back until the addressables are loaded, which that task
// reaches in step 4, since the controls are themselves an asset.
engine::Task PersistentManagers::AudioSetup() {
  co_await engine::Until([this] { return Loaded(m_AddressableManager); });
  co_await LoadControls();
  if (AudioManager* audio = m_AudioManager.Get()) co_await audio->Setup();
  GetEngine().GetJournal().Info("startup", "audio done");
}

// The number and name are stored before the work is awaited, so a start that hangs still shows
// where it stands. Times are whole milliseconds rounded down: 2999 microseconds are logged as 2.
engine::Task PersistentManagers::Step(int step, std::string name, engine::Task work) {
  currentStep_ = step;
  currentStepName_ = name;
  const std::int64_t startUs = GetEngine().GetTime().RealUs();
  co_await std::move(work);
  const std::int64_t ms = (GetEngine().GetTime().RealUs() - startUs) / 1000;
  GetEngine().GetJournal().Info("startup", "step=" + std::to_string(step) + " " + name + " done",
                                {{"ms", std::to_string(ms)}});
}

// For managers that the startup only waits for and does not set up itself. The pointer is read at
// each poll, so the manager must outlive the wait.
engine::Task PersistentManagers::WaitForLoaded(const Manager* manager) {
  if (manager == nullptr) co_return;
  co_await engine::Until([&manager] { return manager->m_IsLoaded; });
}

namespace {

// Skips an empty place, so its step still completes and is logged.
engine::Task Run(Manager* manager) {
  if (manager != nullptr) co_await manager->Setup();
}

}  // namespace

engine::Task PersistentManagers::LoadControls() {
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  engine::Handle<engine::JsonAsset> load = assets.Load<engine::JsonAsset>(Controls::kAddress);
  // An invalid handle ends the wait too, otherwise a load that never began would hold up the audio
  // setup for good.
  co_await engine::Until([&load] { return !load.IsValid() || load.IsDone(); });
  const engine::JsonAsset* record = load.Result();
  if (record == nullptr || record->data == nullptr) {
    GameUtils::GameLog::LogError("The input actions \"Controls\" could not be loaded", true);
    co_return;
  }
  // Unusable action data throws. Catching it here lets AudioSetup go on to the audio, with no
  // controls routed.
  try {
    controls_ = std::make_unique<Controls>(record->data->dump(), &GetEngine().GetJournal());
    // Keeps working on *controls_, so it is built second and dropped first in OnDestroyed.
    routing_ = std::make_unique<ControlsRouting>(GetEngine(), *controls_, *this);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError(std::string("The input actions \"Controls\" are unusable: ") + error.what(), true);
  }
  // Controls was given dumped text and not the asset's own data, so the asset can go.
  assets.Release(load);
}

// Steps run strictly one after another, each awaited before the next begins. The inline steps are
// captureless lambdas that take the root as a parameter: a coroutine keeps its parameters in its
// own frame, whereas captures would live in the lambda object.
engine::Task PersistentManagers::ManagersSetup() {
  engine::Engine& engine = GetEngine();
  // Step 0: the environment request, the loading screen, the connectivity
  // check, orientation, the dispatcher (the engine's own, drained every
  // frame) and the input manager.
  co_await Step(0, "environment,loading screen,connectivity,03_OrientationManager,dispatcher,05_InputManager",
                [](PersistentManagers& self) -> engine::Task {
                  // Started, not awaited: step 0 does not wait for the network. The request itself
                  // sits idle until ConnectivityCheck, started just below, sets m_HasConnection.
                  engine::StartTask(self, self.EnvironmentRequest());
                  if (LoadingScreenControl* screen = CurrentLoadingScreen(self.GetEngine())) screen->ShowScreen(true);
                  engine::StartTask(self, self.ConnectivityCheck());
                  co_await Run(self.m_OrientationManager.Get());
                  co_await Run(self.m_InputManager.Get());
                }(*this));
  co_await Step(1, "13_InfoTooltipManager", Run(m_InfoTooltipManager.Get()));
  co_await Step(2, std::string(GameUtils::TrackingEvents::SettingsManager), Run(m_SettingsManager.Get()));
  co_await Step(3, "07_PerformanceSettingsManager", Run(m_PerformanceSettingsManager.Get()));
  co_await Step(4, "06_AddressableManager", Run(m_AddressableManager.Get()));
  // The definitions are in: the account's progression tables answer from them.
  accountTables_ = std::make_unique<Model::LoadedAccountTables>();
  // The slot refers to an object this root owns, which is why ClearSlots takes it out again.
  Model::AccountTablesSlot(engine).Fill(*accountTables_);
  co_await Step(5, "08_MemoryManager", Run(m_MemoryManager.Get()));
  // Has to come before the environment step. When the device is offline, step 7 waits for the
  // environment, that waits for a connection, and the retry question needs loaded popups; in the
  // other order the start would lock up.
  co_await Step(6, "09_PopupsManager", Run(m_PopupsManager.Get()));
  co_await Step(7, "environment", [](PersistentManagers& self) -> engine::Task {
    co_await engine::Until([&self] { return self.m_EnvironmentSet; });
  }(*this));
  // Written after the wait, so it names the target actually in use, whether it was answered or
  // configured.
  if (const net::BackendManager* backend = m_BackendManager.Get()) {
    engine.GetJournal().Info("startup", "environment", {{"target", TargetName(backend->m_BackendPointingTo)}});
  }
  co_await Step(8, "17_PurchaseManager", Run(m_PurchaseManager.Get()));
  // The backend and, in step 11, the database are only waited for; the other managers in these
  // steps have their Setup run here.
  co_await Step(9, "01_BackendManager", WaitForLoaded(m_BackendManager.Get()));
  co_await Step(10, "10_PersistentAuthManager", Run(m_PersistentAuthManager.Get()));
  co_await Step(11, "02_DatabaseManager", WaitForLoaded(m_DatabaseManager.Get()));
  co_await Step(12, "11_ServerDataManager", Run(m_ServerDataManager.Get()));
  // Catches managers whose Setup returns before they report themselves loaded.
  co_await Step(13, "all managers loaded", [](PersistentManagers& self) -> engine::Task {
    co_await engine::Until([&self] {
      return Loaded(self.m_InputManager) && Loaded(self.m_AddressableManager) &&
             Loaded(self.m_PerformanceSettingsManager) && Loaded(self.m_PurchaseManager) &&
             Loaded(self.m_PopupsManager) && Loaded(self.m_PersistentAuthManager) && Loaded(self.m_ServerDataManager) &&
             Loaded(self.m_SettingsManager) && Loaded(self.m_InfoTooltipManager) && Loaded(self.m_DatabaseManager);
    });
  }(*this));
  co_await Step(14, "AllManagersInitializedPre LOGIN_SCENE", [](PersistentManagers& self) -> engine::Task {
    if (GameSceneManager* scenes = self.m_GameScenesManager.Get()) co_await scenes->LoadLoginScene(true);
  }(*this));
  // Comes after the login scene, so the player cannot press anything while it is still loading.
  co_await Step(15, "input unblocked", [](PersistentManagers& self) -> engine::Task {
    if (InputManager* input = self.m_InputManager.Get()) input->HardBlockInput(false);
    co_return;
  }(*this));
  // Moves past kLastStep to mark the startup as finished.
  currentStep_ = kLastStep + 1;
}

// Continues with the managers that the startup left out. The scene manager has already loaded the
// login scene in step 14, before its own Setup runs here.
engine::Task PersistentManagers::SetupPostLogin() {
  co_await engine::NextFrame();
  co_await Run(m_GameScenesManager.Get());
  co_await Run(m_TooltipManager.Get());
  co_await Run(m_UINotificationManager.Get());
  co_await Run(m_TreasureRoomHelperManager.Get());
  co_await Run(m_AchievementsManager.Get());
  co_await Run(m_PersistentUIManager.Get());
  // Covers the managers of both stages, and also the audio, which AudioSetup brings up on its own
  // schedule.
  co_await engine::Until([this] {
    return Loaded(m_AddressableManager) && Loaded(m_PerformanceSettingsManager) && Loaded(m_GameScenesManager) &&
           Loaded(m_AudioManager) && Loaded(m_InputManager) && Loaded(m_SettingsManager) && Loaded(m_PopupsManager) &&
           Loaded(m_InfoTooltipManager) && Loaded(m_TooltipManager) && Loaded(m_PersistentUIManager) &&
           Loaded(m_UINotificationManager) && Loaded(m_PersistentAuthManager) && Loaded(m_BackendManager) &&
           Loaded(m_DatabaseManager) && Loaded(m_ServerDataManager) && Loaded(m_PurchaseManager) &&
           Loaded(m_TreasureRoomHelperManager) && Loaded(m_AchievementsManager);
  });
  GetEngine().GetJournal().Info("startup", "AllManagersInitializedPost");
  // The managers being loaded is not enough: this also waits for the player's notification. The
  // database is looked up again at each poll, and an empty place means waiting on.
  co_await engine::Until([this] {
    const net::DatabaseManager* database = m_DatabaseManager.Get();
    return database != nullptr && database->m_PlayerNotificationReceived();
  });
}

// Asks the server which backend to use. Every outcome sets m_EnvironmentSet, so a failed request
// or an unknown name lets step 7 pass with the configured target: "STAGE" switches to it, "stage"
// changes nothing.
engine::Task PersistentManagers::EnvironmentRequest() {
  co_await engine::Until([this] { return m_HasConnection; });
  // Shared with the callbacks, which may outlive this task.
  auto answered = std::make_shared<bool>(false);
  // The callbacks look the root up through this at the time they run and do nothing more when it
  // is gone.
  engine::Ref<PersistentManagers> self(this);
  net::EnvironmentApi::GetEnvironment(
      [self, answered](const Model::VornResponse<std::string>* response) {
        *answered = true;
        PersistentManagers* root = self.Get();
        if (root == nullptr) return;
        if (response != nullptr && response->payload.has_value()) {
          const std::optional<BackendTarget> target = TargetNamed(*response->payload);
          net::BackendManager* backend = root->m_BackendManager.Get();
          if (target.has_value() && backend != nullptr) backend->m_BackendPointingTo = *target;
        }
        root->m_EnvironmentSet = true;
      },
      [self, answered](BackendResponseCode) {
        *answered = true;
        if (PersistentManagers* root = self.Get()) root->m_EnvironmentSet = true;
      });
  co_await engine::Until([&answered] { return *answered; });
}

// Probes until there is a connection or the player chooses to close the game. Input is open only
// while the question is on screen.
engine::Task PersistentManagers::ConnectivityCheck() {
  // Shared with the popup, which may outlive this task. Awaited conditions
  // capture only references: a by-value capture of a non-trivial local in
  // an awaited temporary is destroyed twice by this compiler.
  std::shared_ptr<int> choice;
  for (;;) {
    engine::AsyncResult<bool> probe = probe_->Probe(Setting(GetEngine(), kProbeHostSetting));
    co_await engine::Until([&probe] { return probe.IsDone(); });
    const bool* resolved = probe.Value();
    // A probe that finishes without a value counts as offline.
    m_HasConnection = resolved != nullptr && *resolved;
    if (ServerTimeKeeper* clock = m_Clock.Get()) clock->m_HasConnection = m_HasConnection;
    GameUtils::GameLog::Log(m_HasConnection ? "Connection ping successfull" : "Connection ping error");
    if (m_HasConnection) {
      if (ServerTimeKeeper* clock = m_Clock.Get()) {
        // The clock's retries ping again through the same probe; without one
        // they would count as offline and never ask again.
        clock->SetProbe([self = engine::Ref<PersistentManagers>(this)] {
          PersistentManagers* root = self.Get();
          if (root != nullptr) return root->probe_->Probe(Setting(root->GetEngine(), kProbeHostSetting));
          engine::AsyncResult<bool> offline;
          offline.Succeed(false);
          return offline;
        });
        // Follows SetProbe, so the clock already has a way to ping when it begins.
        clock->StartSynchronisation(false, true);
      }
      co_return;
    }
    // The first probe can fail long before step 6, when there is no popup manager ready to ask the
    // question.
    co_await engine::Until([this] { return Loaded(m_PopupsManager); });
    // The start keeps input hard-blocked, which would leave the buttons of this popup dead. The
    // block returns below, before the next probe.
    if (InputManager* input = m_InputManager.Get()) input->HardBlockInput(false);
    // A fresh value for each round, so a late press on an earlier popup cannot answer the current
    // one.
    choice = std::make_shared<int>(0);  // 1 retry, 2 close
    if (PopupsControl* popups = CurrentPopups(GetEngine())) {
      popups->ShowConfirmation({"ERROR/TID_CONNECTION_LOST", "ERROR/TID_CHECK_CONNECTION", "POPUPS/TID_TEXT_RETRY",
                                "MISC/TID_BUTTON_CLOSE", [choice] { *choice = 1; }, [choice] { *choice = 2; }},
                               true);
    }
    co_await engine::Until([&choice] { return *choice != 0; });
    if (*choice == 2) {
      QuitApplication();
      co_return;
    }
    if (InputManager* input = m_InputManager.Get()) input->HardBlockInput(true);
  }
}

// Posts an event whose name is the request path, with an empty body, once there is a connection.
// onSuccess runs only after a successful answer and before onComplete, which runs after a failure
// too. Either may be empty.
engine::Task PersistentManagers::SendTrackingLogs(std::function<void()> onComplete, std::function<void()> onSuccess,
                                                  std::string requestName) {
  co_await engine::Until([this] { return m_HasConnection; });
  net::RestClientHelper::SetDefaultHeader("DeviceId", GetEngine().GetDevice().deviceId);
  net::RestClientHelper::SetDefaultHeader("X-Vorn-Secret", Setting(GetEngine(), core::ClientSettings::kBackendSecret));
  // Shared because the answer's callback may outlive this task.
  auto succeeded = std::make_shared<bool>(false);
  engine::AsyncResult<net::RestOutcome<platform::HttpResponse>> request = net::RestClientHelper::Post(
      net::RestClientHelper::GetValidatorUrl(), requestName, std::string(),
      [succeeded](const platform::HttpResponse&) { *succeeded = true; },
      [requestName](BackendResponseCode) {
        GameUtils::GameLog::LogError("Error calling the server log endpoint " + requestName, true);
      },
      std::string(net::RestClientHelper::kJson));
  co_await engine::Until([&request] { return request.IsDone(); });
  if (*succeeded) {
    GameUtils::GameLog::Log("Sent log event to server " + requestName);
    if (onSuccess) onSuccess();
  }
  if (onComplete) onComplete();
}

// Takes the callbacks in the opposite order to the task it starts: success comes first here,
// completion comes first there. Swapping them would compile without a complaint.
void PersistentManagers::SendTrackingLogs(const std::string& path, std::function<void()> onSuccess,
                                          std::function<void()> onComplete) {
  engine::StartTask(*this, SendTrackingLogs(std::move(onComplete), std::move(onSuccess), path));
}

// A plain manager in the place fails the cast and reads as not logged in, just like an empty
// place.
bool PersistentManagers::PlayerLoggedIn() const {
  const auto* auth = dynamic_cast<const PersistentAuth*>(m_PersistentAuthManager.Get());
  return auth != nullptr && auth->IsUserAuthenticated();
}

// The limit itself is not idle yet: with an IdleTime of 300, a pause of exactly 300 passes and
// anything longer counts.
bool PersistentManagers::CheckIfAfk() const {
  return GetEngine().GetTime().RealSinceStartup() - m_LastInputTime > IdleTime;
}

void PersistentManagers::OnUpdate() {
  // Comes before the idle check, so a press in this very frame still counts.
  if (GameUtils::WasAnyInputPressedThisFrame()) m_LastInputTime = GetEngine().GetTime().RealSinceStartup();
  if (!CheckIfAfk() || m_AfkPopupShown || !PlayerLoggedIn()) return;
  // The server is told right away only when a fight is in its slot; elsewhere the player just gets
  // the popup.
  if (net::SessionSlotsOf(GetEngine()).fight.Get() != nullptr) net::UsersSelfApi::Disconnect();
  // Set before the popups are looked up, so the disconnect is not repeated each frame when there
  // are none. Later input does not reset it; only confirming does, just before the game quits.
  m_AfkPopupShown = true;
  PopupsControl* popups = CurrentPopups(GetEngine());
  if (popups == nullptr) return;
  const auto onConfirmed = [](PersistentManagers& root) {
    root.m_AfkPopupShown = false;
    root.QuitApplication();
  };
  popups->ShowConfirmation({"POPUPS/TID_TEXT_WARNING", "ERROR/TID_FORCED_LOGOUT", "MISC/TID_OK", "",
                            engine::WhileAlive(*this, onConfirmed), nullptr},
                           false);
}

void PersistentManagers::OnBackClicked(const engine::InputContext& context) {
  if (m_BlockBackButton) return;
  // The log-in state goes along with the press, so the UI can decide by it.
  if (PersistentUiInput* ui = PersistentUi()) ui->OnBackClicked(context, PlayerLoggedIn());
}

void PersistentManagers::OnEnterClicked(const engine::InputContext& context) {
  if (PersistentUiInput* ui = PersistentUi()) ui->OnEnterClicked(context);
}

void PersistentManagers::OnNavigate(const engine::InputContext& context) {
  if (PersistentUiInput* ui = PersistentUi()) ui->OnNavigate(context);
}

void PersistentManagers::OnScroll(const engine::InputContext& context) {
  if (PersistentUiInput* ui = PersistentUi()) ui->OnScroll(context);
}

// This and the three lookups below cast on each call and keep no pointer, so a manager replaced in
// its place is picked up at once. They give null for an empty place and for a manager without the
// interface, so callers must check.
MatchControl* PersistentManagers::Match() const { return dynamic_cast<MatchControl*>(m_MatchManager.Get()); }

PurchaseControl* PersistentManagers::Purchases() const {
  return dynamic_cast<PurchaseControl*>(m_PurchaseManager.Get());
}

DialogueControl* PersistentManagers::Dialogue() const {
  return dynamic_cast<DialogueControl*>(m_DialogueManager.Get());
}

PersistentUiInput* PersistentManagers::PersistentUi() const {
  return dynamic_cast<PersistentUiInput*>(m_PersistentUIManager.Get());
}

// The scene manager normally handles quitting. Without one, the preferences are saved here first,
// because nothing after Quit in this path would do it.
void PersistentManagers::QuitApplication() {
  if (GameSceneManager* scenes = m_GameScenesManager.Get()) {
    scenes->QuitApplication(false);
  } else {
    GetEngine().GetPrefs().Save();
    GetEngine().Quit(0);
  }
}

void PersistentManagers::SendDisconnect() {
  // Only a signed-in session has something to disconnect.
  if (PlayerLoggedIn()) net::UsersSelfApi::Disconnect();
}

// An achievement earned while no manager stands in the place is dropped, not kept for later.
void PersistentManagers::EarnAchievement(const std::string& achievementId) {
  if (AchievementsManager* achievements = m_AchievementsManager.Get()) achievements->EarnAchievement(achievementId);
}

void PersistentManagers::StopMenuSong() {
  if (AudioManager* audio = m_AudioManager.Get()) audio->StopMenuSong();
}

void PersistentManagers::ShowSkybox(bool /*show*/) {}

// CameraShake takes the duration first, the reverse of this method; both are floats, so a mix-up
// would go unnoticed. Without a main camera, or without the shake component on its object, nothing
// happens.
void PersistentManagers::ShakeCamera(float strength, float duration) {
  engine::Camera* camera = m_MainCamera.Get();
  CameraShakeManager* shake = camera != nullptr ? camera->GetObject().Get<CameraShakeManager>() : nullptr;
  if (shake != nullptr) shake->CameraShake(duration, strength);
}

}  // namespace shell
