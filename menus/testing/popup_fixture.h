// `PopupFixture`: one menus popup on its own, for the tests whose subject is
// that popup and not the client around it. The popups manager stands on a
// harness with the shipped content, the English texts and the recording
// slots; the session's backend and server data managers hold a player the
// test shapes; the REST client talks over real HTTP to a local backend with
// the session's standing answers, which the test scripts over. A test adds
// the popups it shows, each with its shipped layout and the options its
// folder registers it with (placed in the persistent scene: there is no
// menus scene), and presses and reads them through `driver_`. Nothing of
// the start-up, the log-in or the menu shell runs. A test turns on, before
// SetUp, what its popup needs of the client around it: the menus' refusal
// banner, the server clock, the input gate, the message box, the sounds,
// the backend's player routes, the player's notifications; it shapes the
// player from his document and hands the server data manager a
// configuration as the listener would.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "core/testing/shipped_files.h"
#include "core/text/text_table.h"
#include "engine/assets/assets.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "menus/frame/menus_manager.h"
#include "model/json/backend_json.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/notifications/notification_manager.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "net/session/server_data_manager.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/recording_net_slots.h"
#include "net/testing/rest_fixture.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/fake_services.h"
#include "platform/http/curl_http.h"
#include "platform/testing/real_time_wait.h"
#include "shell/clock/server_time_keeper.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/journal_audio.h"
#include "ui/testing/layout_check.h"
#include "ui/testing/popups_fixture.h"
#include "ui/testing/screen_driver.h"
#include "ui/tooltips/invalid_action_banner_layout.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus_testing {

class PopupFixture : public ::testing::Test {
 protected:
  // 2026-01-01 00:00 UTC.
  static constexpr std::int64_t kNowMs = 1767225600000;
  static constexpr const char* kGuest = "uid-guest";

  // The engine's objects, and the tasks they run, go first, while all that
  // they may reach still lives, as at the client's exit (its objects go
  // before the engine's services): a task dropped mid-request lifts its
  // input block through the recording stand-ins, which go with pf_ before
  // its engine; the HTTP client then cancels what is still out.
  ~PopupFixture() override {
    DestroyObjects();
    if (audio_ != nullptr) SlotsOf(pf_.e).audio.Clear();
  }

  PopupFixture() : PopupFixture(std::nullopt) {}
  // The content of `assets` (a copy of the shipped folder with a test's own
  // records) in place of the shipped one: it is catalogued as the fixture
  // is made.
  explicit PopupFixture(const std::optional<std::filesystem::path>& assets) {
    engine::Engine& e = pf_.e;
    engine::Assets& content = e.Facility<engine::Assets>();
    if (assets) content.SetRoot(*assets);
    RegisterContentReaders(content);
    e.Facility<core::TextTable>().Table() = ui_testing::EnglishTexts(core_testing::ShippedAssets() / "localization");

    local_backend::InstallSessionRoutes(backend_);
    net_testing::ConfigureHosts(e.Facility<core::ClientSettings>(), backend_);
    netSlots_.FillAll(e);
    pf_.slots.backendTarget.target = BackendTarget::PROD;
    pf_.slots.backendTarget.localValidator = true;
    pf_.slots.backendTarget.localMatchMaker = true;
    pf_.slots.backendTarget.localTolkId = true;
    net_testing::UseHttp(e, http_, pf_.slots.backendTarget);
    // A signed-in session's token: the requests that need one are sent.
    net::RestClientHelper::SetDefaultHeader("FBT", "id-token-guest");

    engine::Object& session = e.CreateObject("Session");
    database_ = &session.Add<AddressableManager>();
    backendManager_ = &session.Add<net::BackendManager>();
    backendManager_->m_BackendPointingTo = BackendTarget::PROD;
    backendManager_->m_LocalHostTestValidator = true;
    backendManager_->m_LocalHostTestMatchMaker = true;
    backendManager_->m_LocalHostTestTolkID = true;
    serverData_ = &session.Add<net::ServerDataManager>();
    player_ = std::make_shared<Model::PlayerData>();
    player_->m_Id = kGuest;
    player_->m_Name = "Brannoc";
    player_->m_CreationTime = kNowMs;
  }

  // The popup of `kind` with its layout, configured by `options` as its
  // folder registers it, loaded with the persistent popups; before SetUp.
  void AddPopup(ui::PopupKind kind, ui::PopupLayout layout, ui::PopupOptions options = {}) {
    options.scene = ui::PopupScene::PERSISTENT_SCENE;
    ui::RegisterPopup(*pf_.managerObject, kind, std::move(layout), std::move(options));
  }

  // The client's message box, which the popups and the services show a
  // failure in: the popups manager also answers the client's popups slot,
  // as in the client.
  void AddConfirmationPopup() {
    SlotsOf(pf_.e).popups.Fill(*pf_.manager);
    AddPopup(ui::PopupKind::CONFIRMATION,
             [](engine::Object& root) { ui::BuildConfirmationLayout(root, ui::PopupKind::CONFIRMATION); },
             {.stacking = 180, .priority = true});
  }

  // The menus' refusal banner (journalled on "ui.banner") on a menus
  // manager that holds nothing else: a popup finds it as on the menus.
  void UseMenusBanner() {
    engine::Object& object = pf_.e.CreateObject("MenusManager");
    menus_ = &object.Add<menus::MenusManager>();
    engine::Object& canvas = pf_.e.CreateObject("MenusCanvas", &object);
    canvas.Add<engine::Canvas>();
    menus_->m_InvalidActionMessage = &ui::BuildInvalidActionBanner(canvas, {0.0f, -300.0f});
  }

  // The server clock, synchronised: it reads the backend's now (kNowMs) as
  // the test starts and runs on with the frames, until a test moves it.
  shell::ServerTimeKeeper& UseServerClock() {
    clock_ = &pf_.e.CreateObject("ServerTimeKeeper").Add<shell::ServerTimeKeeper>();
    clock_->m_ServerTimeOffsetMs = kNowMs - clock_->GetRealtimeSinceStartupMS();
    SlotsOf(pf_.e).serverClock.Fill(*clock_);
    return *clock_;
  }

  // The client's input gate in place of the recording one: a block holds
  // input (and `GameUtils::CanProcessInput`) until it is released, so a test
  // can wait for a request that blocks input while it runs.
  shell::InputManager& UseInputGate() {
    input_ = &pf_.e.CreateObject("InputManager").Add<shell::InputManager>();
    SlotsOf(pf_.e).input.Fill(*input_);
    return *input_;
  }

  // The backend keeps the player (`Routes()`): the player requests are
  // answered from his stored document, as the game backend answers them.
  void UseSessionRoutes() {
    if (routes_ != nullptr) return;
    routes_ = std::make_unique<local_backend::SessionRoutes>(backend_);
    routes_->SignIn(kGuest);
    routes_->SetPlayer(kGuest, nlohmann::json{{"m_Id", kGuest}});
  }

  // The player read from `player` as the log-in reads his document (and so
  // stored by the backend when it keeps him); before SetUp.
  [[nodiscard]] ::testing::AssertionResult ShapePlayer(nlohmann::json player) {
    player["m_Id"] = kGuest;
    const Model::Json::ReadResult<Model::PlayerData> read = Model::Json::Read<Model::PlayerData>(player.dump());
    if (!read.value) return ::testing::AssertionFailure() << "the player does not read: " << read.error;
    *player_ = *read.value;
    if (routes_ != nullptr) routes_->SetPlayer(kGuest, std::move(player));
    return ::testing::AssertionSuccess();
  }

  // From now on each sound played is journalled on "audio" by its name
  // ("PlaySound BUTTON_1").
  void RecordSounds() {
    audio_ = std::make_unique<ui_testing::JournalAudio>(pf_.e);
    SlotsOf(pf_.e).audio.Fill(*audio_);
  }

  // The player's notifications as a signed-in session receives them: the
  // backend keeps the player (`Routes()`: his notification document, the
  // seen marker) and writes the document into the cloud stand-in, whose
  // listener hands the list to the notification manager. SetUp binds the
  // listener and waits for the first document.
  [[nodiscard]] ::testing::AssertionResult UseNotifications() {
    UseSessionRoutes();
    engine::Engine& e = pf_.e;
    if (!cloud_.documents
             .Set(local_backend::NotificationPath(BackendTarget::PROD, kGuest),
                  local_backend::DefaultNotificationDocument(e.GetDevice().deviceId, shell::PersistentManagers::BUILD))
             .Ok()) {
      return ::testing::AssertionFailure() << "the notification document was not written";
    }
    services_ = std::make_unique<platform::FakeServices>(e, cloud_);
    net::ServicesOf(e).Use(*services_);
    engine::Object& session = backendManager_->GetObject();
    notifications_ = &session.Add<net::NotificationManager>();
    cloudDatabase_ = &session.Add<net::DatabaseManager>();
    return ::testing::AssertionSuccess();
  }
  local_backend::SessionRoutes& Routes() { return engine::testing::The(routes_.get(), "the session routes"); }

  // The server configuration as its listener hands it over: the backend's
  // standing one with `fields` and every field given before merged over it.
  // The server data manager answers the client's server data slot from then
  // on, as in the client.
  [[nodiscard]] ::testing::AssertionResult MergeServerConfig(const nlohmann::json& fields = nlohmann::json::object()) {
    SlotsOf(pf_.e).serverData.Fill(*serverData_);
    serverConfig_.update(fields);
    const Model::Json::ReadResult<Model::ServerConfigData> read =
        Model::Json::Read<Model::ServerConfigData>(serverConfig_.dump());
    if (!read.value) return ::testing::AssertionFailure() << "the configuration does not read: " << read.error;
    serverData_->Apply(*read.value);
    return ::testing::AssertionSuccess();
  }

  // The content loads, the player is the session's and the popups manager
  // loads its popups.
  void SetUp() override {
    engine::StartTask(*database_, database_->Setup());
    ASSERT_TRUE(pf_.h.StepUntil([this] { return database_->m_IsLoaded; }, 400));
    backendManager_->SetPlayerData(player_, false);
    // The layouts' templates, the added popups' among them, as the client's
    // popups manager registers them.
    ui::RegisterPopupLayouts(*pf_.managerObject);
    pf_.shippedRegistered = true;
    pf_.SetUp();
    if (cloudDatabase_ != nullptr) {
      net::CloudServices::CreateServices();
      net::ICloudAuthService& auth = engine::testing::The(net::CloudServices::Auth());
      auth.Initialize();
      const net::CloudUserTask signIn = auth.SignInWithCustomToken(cloud_.accounts.IssueCustomToken(kGuest));
      ASSERT_TRUE(Until([&] { return signIn.IsDone(); }));
      ASSERT_TRUE(signIn.Succeeded()) << signIn.Error();
      cloudDatabase_->Init();
      cloudDatabase_->BindListenerPlayerNotification();
      ASSERT_TRUE(Until([this] { return cloudDatabase_->m_PlayerNotificationReceived(); }));
    }
  }

  // Destroys every object of the loaded scenes and of the persistent one
  // now, with their hooks and tasks; the fixture's tear-down begins so.
  void DestroyObjects() { pf_.DestroyObjects(); }

  // Frames on the real clock (for the HTTP answers) until `done`.
  [[nodiscard]] bool Until(const std::function<bool()>& done) {
    return platform::test_support::StepUntilReal(pf_.h, done, std::chrono::seconds(30));
  }

  ui::PopupsManager& Popups() { return *pf_.manager; }
  Model::PlayerData& Player() { return *player_; }

  static local_backend::LoopbackBackendOptions CloudOptions(platform::FakeCloud& cloud) {
    local_backend::LoopbackBackendOptions options;
    options.cloud = &cloud;
    return options;
  }

  // The cloud stand-in outlives the engine and the backend that write it.
  platform::FakeCloud cloud_;
  popups_testing::PopupsFixture pf_;
  engine::Harness& harness_ = pf_.h;
  local_backend::LoopbackBackend backend_{CloudOptions(cloud_)};
  std::unique_ptr<local_backend::SessionRoutes> routes_;
  std::unique_ptr<platform::FakeServices> services_;
  platform::CurlHttp http_{pf_.e};
  net_testing::RecordingNetSlots netSlots_;
  AddressableManager* database_ = nullptr;
  net::BackendManager* backendManager_ = nullptr;
  net::ServerDataManager* serverData_ = nullptr;
  net::NotificationManager* notifications_ = nullptr;
  net::DatabaseManager* cloudDatabase_ = nullptr;
  std::shared_ptr<Model::PlayerData> player_;
  nlohmann::json serverConfig_ = local_backend::DefaultServerConfig();
  menus::MenusManager* menus_ = nullptr;
  shell::ServerTimeKeeper* clock_ = nullptr;
  shell::InputManager* input_ = nullptr;
  std::unique_ptr<ui_testing::JournalAudio> audio_;
  ui_testing::ScreenDriver driver_{pf_.h};
};

}  // namespace menus_testing
