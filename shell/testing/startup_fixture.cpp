/*
 * Prepares an engine with fake services and fake HTTP answers, builds the persistent scene on it
 * and steps it frame by frame. The constructor and Restart both run Prepare, and Start depends on
 * it, because the scene is handed the support desk inside services_. Taking down goes in a fixed
 * order: the root, then http_, then services_. What a test wrote to cloud_ outlives a restart,
 * while the recorded requests go with http_.
 */
#include "shell/testing/startup_fixture.h"

#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/catalogue/content_readers.h"
#include "core/settings/client_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "net/session/platform_services.h"
#include "net/testing/rest_fixture.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/persistent_scene.h"
#include "shell/testing/stand_in_managers.h"
#include "shell/testing/stand_in_popups.h"

namespace shell_testing {

namespace {

// Adjacent raw literals join into one JSON object, so the comma that ends the first line separates
// m_Settings from m_SeasonNumber.
constexpr const char* kServerConfig =
    R"({"m_Settings": {"GOOGLE": {"m_VersionLastValid": "1.0.0", "m_VersionCurrent": "1.0.0"}},)"
    R"( "m_SeasonNumber": 7, "m_EULAVersion": "2"})";

}  // namespace

StartupTest::StartupTest() { Prepare(); }

// The root needs http_ for its last request, so it goes before the fakes. The harness and the
// cloud that services_ was built on are declared earlier in the class and are therefore destroyed
// after this body.
StartupTest::~StartupTest() {
  DropRoot();
  http_.reset();
  services_.reset();
}

void StartupTest::Prepare() {
  engine::Engine& engine = harness_.GetEngine();
  core::ClientSettings& settings = engine.Facility<core::ClientSettings>();
  net_testing::ConfigureHosts(settings);
  settings.Override(shell::PersistentManagers::kProbeHostSetting, probeHost_);
  settings.Override(shell::PersistentManagers::kIpLookupUrlSetting, "https://ip.lookup.test/");
  settings.Override("supportDeskPlatformId", "skarnholdgame_supportdesk_12345678901234567-0123456789abcde");
  settings.Override("supportDeskDomain", "help.skarnhold.test");
  services_ = std::make_unique<platform::FakeServices>(engine, cloud_);
  net::ServicesOf(engine).Use(*services_);
  http_ = std::make_unique<platform::FakeHttp>(engine);
  net_testing::RouteRestThrough(engine, *http_);
  engine::Assets& assets = engine.Facility<engine::Assets>();
  // An absolute path from the build's source directory, so the assets do not depend on the
  // directory the test is run from.
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  http_->Always(platform::HttpMethod::Get, "/api/public/environment",
                platform::FakeHttpAnswer::Reply(200, R"({"code":0,"payload":"PROD"})"));
  // The backend's time is a constant in milliseconds, the same for every request however long the
  // test runs.
  http_->Always(
      platform::HttpMethod::Get, "/api/public/time",
      platform::FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"millisecondsEpochTime":1767225600000}})"));
  http_->Always(platform::HttpMethod::Post, "/api/logs/first-launch",
                platform::FakeHttpAnswer::Reply(200, R"({"code":0})"));
}

shell::PersistentManagers& StartupTest::Start(const std::function<void(shell::PersistentManagers&)>& registerManagers) {
  engine::Engine& engine = harness_.GetEngine();
  // Prepare has already set this from the constructor, before a test body could change probeHost_.
  // Setting it again makes the value at the time of Start count.
  engine.Facility<core::ClientSettings>().Override(shell::PersistentManagers::kProbeHostSetting, probeHost_);
  // Empty log-in, menus and treasure room scenes, for start-ups without the
  // accounts and menus layers (whose registrations put the real ones in
  // their places), so that a log-in or a fight's end reaches a scene.
  for (const char* name : {"LoginScene", "Menus", "TreasureRoom"}) {
    // A name that is already registered keeps its scene, so a test can register its own before
    // Start. The lambda copies the pointer, which stays valid after the loop because it points to
    // a string literal.
    if (!engine.GetScenes().IsRegistered(name))
      engine.GetScenes().Register(name, name, [name](engine::Scene& scene) { scene.CreateRoot(name); });
  }
  // The stand-in takes the popups manager's place; a registration may put
  // the real one there instead.
  root_ = &shell::CreatePersistentScene(engine, &services_->supportDesk, [&](shell::PersistentManagers& root) {
    InstallStandInPopups(root);
    // Calling an empty std::function would throw, and the default argument is an empty one.
    if (registerManagers) registerManagers(root);
    InstallStandInManagers(root);
  });
  return *root_;
}

// Neither Prepare nor Start calls this, so a test that needs the document writes it itself.
// ASSERT_TRUE returns from this helper alone: a failed write marks the test as failed, but the
// caller's next line still runs.
void StartupTest::WriteServerConfig() {
  ASSERT_TRUE(cloud_.documents.Set("prod_server_data/--server_config--", nlohmann::json::parse(kServerConfig)).Ok());
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and with a limit of 3 it is tested up to four times. When Step reports
// false no further frame is run, and the condition's state at that point is the answer.
bool StartupTest::StepUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    if (!harness_.Step()) return done();
    std::this_thread::yield();
  }
  return done();
}

std::vector<std::string> StartupTest::StepLines() {
  std::vector<std::string> lines;
  for (const auto& entry : harness_.GetEngine().GetJournal().Find("startup")) {
    // Searching backwards from position 0 can match at the very start only, so this is a prefix
    // test: "step=4 ..." is kept, a line with "step=" further in is not.
    if (entry.text.rfind("step=", 0) == 0) lines.push_back(entry.text);
  }
  return lines;
}

// The path matches anywhere in the URL, so "logs" also counts posts to "/api/logs/first-launch".
// The count starts from zero again after Restart, which makes a new http_.
std::size_t StartupTest::Posts(const std::string& path) {
  std::size_t count = 0;
  for (const auto& request : http_->Requests()) {
    if (request.method == platform::HttpMethod::Post && request.url.find("/api/" + path) != std::string::npos) ++count;
  }
  return count;
}

void StartupTest::DropRoot() {
  // The root says goodbye to the backend as it goes: while the HTTP
  // stand-in is still there.
  if (root_ != nullptr) harness_->DestroyNow(root_->GetObject());
  // With the pointer cleared, a second call, such as the destructor's after Restart, does nothing.
  root_ = nullptr;
}

// Both fakes were built on the old engine, so they go before the harness replaces it. Afterwards
// root_ is null and the scene is not rebuilt: the test calls Start again, and references it took
// to the old root are dangling.
void StartupTest::Restart() {
  DropRoot();
  http_.reset();
  services_.reset();
  root_ = nullptr;
  harness_.Restart();
  Prepare();
}

}  // namespace shell_testing
