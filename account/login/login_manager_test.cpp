// The log-in scene's controller with recording flows in place of the four
// log-in flows: which canvas and flow the set-up picks for each auth mode
// (a table), the server data's refusal, the forced mobile platform, the
// launcher's sign-in background, and where the enter and back keys, the
// lock and the log-out go in each mode (a table).
#include "account/login/login_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/register_login_flows.h"
#include "account/session/persistent_auth_manager.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "model/json/backend_json.h"
#include "model/server/server_config_data.h"
#include "net/cloud/cloud_services.h"
#include "net/session/platform_services.h"
#include "net/session/server_data_manager.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/fake_services.h"
#include "shell/orientation/orientation_manager.h"
#include "ui/popups/persistent_ui_manager.h"

namespace {

using account::LoginManager;
using account::PersistentAuthManager;
using AuthMode = PersistentAuthManager::AuthMode;

// A flow that writes each call it gets into the shared log ("mobile
// Setup background=LoginDefault").
class RecordingFlow : public engine::Component, public account::LoginFlow {
 public:
  // Prefixes each log line, so one shared log tells which of the four flows was reached and in
  // what order.
  std::string name;
  // Not owned: it points at the fixture's log and has to be set before the first call, since Write
  // uses it without a check.
  std::vector<std::string>* log = nullptr;
  engine::Ref<engine::Image> background;

  engine::Task Setup() override {
    const engine::Image* image = background.Get();
    // The sprite's name is read at the moment of the call, so the line proves which picture was
    // already up when the set-up began. With no image or no sprite the name after the equals sign
    // is empty.
    Write("Setup background=" + (image != nullptr && image->GetSprite() ? image->GetSprite()->name : std::string()));
    // The controller unlocks only once this has ended.
    co_await engine::NextFrame();
    // Written a frame later than the first line. An unlock that did not wait for the set-up would
    // land between the two and fail the comparison of the logs.
    Write("Setup ended");
  }
  void OnBack() override { Write("OnBack"); }
  void LockUI(bool lock) override { Write(lock ? "LockUI(true)" : "LockUI(false)"); }
  void EnterClicked() override { Write("EnterClicked"); }
  void Logout() override { Write("Logout"); }

 private:
  // Joins the flow's name and the call with one space: "mobile" and "OnBack" give "mobile OnBack",
  // the form the tables below expect.
  void Write(const std::string& what) { log->push_back(name + " " + what); }
};

// Builds the persistent managers and a log-in scene by hand, then drives the real controller
// against them. The engine owns the objects and the fixture keeps plain pointers to their
// components. A test sets the auth mode or the server data, calls the controller, and compares the
// canvases shown and the shared log with what it expects.
class LoginController : public ::testing::Test {
 protected:
  LoginController() {
    // The fake services go in before any component is added, and the cloud services are created
    // and initialized after them, so the session and the controller find a working cloud.
    net::ServicesOf(engine_).Use(services_);
    net::CloudServices::CreateServices();
    net::CloudServices::Auth()->Initialize();

    engine::Object& root = engine_.CreateObject("PersistentManagers");
    serverData_ = &root.Add<net::ServerDataManager>();
    // A minimal configuration that lets the log-in through. Without one the server data refuses,
    // which is what the refusal test brings about by resetting this pointer.
    serverData_->m_ServerConfigData = std::make_shared<const Model::ServerConfigData>(
        *Model::Json::Read<Model::ServerConfigData>(
             R"({"m_Settings": {"GOOGLE": {"m_VersionLastValid": "1.0.0", "m_VersionCurrent": "1.0.0"}}})")
             .value);
    session_ = &root.Add<PersistentAuthManager>();
    orientation_ = &root.Add<shell::OrientationManager>();
    persistentUi_ = &root.Add<ui::PersistentUIManager>();

    engine::Object& scene = engine_.CreateObject("LoginManager");
    // The controller comes after the persistent managers its services lead to. It also registers
    // itself with the persistent UI, which one of the tests checks through the slot there.
    login_ = &scene.Add<LoginManager>(account::LoginManagerServicesFor(engine_));
    engine::Object& backgroundObject = engine_.CreateObject("Background", &scene);
    background_ = &backgroundObject.Add<engine::Image>();
    login_->m_BackgroundImage = background_;
    login_->m_BackgroundDefault = engine::Sprite::Make("LoginDefault", 10, 10);
    login_->m_BackgroundSignIn = engine::Sprite::Make("LoginSignIn", 10, 10);
    // Starts on the default picture, so a sign-in background seen later can only have been put
    // there by the controller.
    background_->SetSprite(login_->m_BackgroundDefault);
    // Each canvas starts hidden, so one that is active after the set-up was shown by the
    // controller or by the test itself.
    const auto canvas = [&](const char* name) -> engine::Object& {
      engine::Object& object = engine_.CreateObject(name, &scene);
      object.SetActive(false);
      return object;
    };
    login_->m_MobileCanvas = &canvas("MobileCanvas");
    login_->m_LauncherCanvas = &canvas("LauncherCanvas");
    login_->m_DesktopCavas = &canvas("DesktopCanvas");
    login_->m_ConsoleCanvas = &canvas("ConsoleCanvas");
    // The flows hang from the scene's object and not from their canvases, so hiding a canvas
    // leaves its flow's object active and able to run.
    login_->m_DesktopAuthManager.Fill(Flow(scene, "desktop"));
    login_->m_MobileAuthManager.Fill(Flow(scene, "mobile"));
    login_->m_LauncherAuthManager.Fill(Flow(scene, "launcher"));
    login_->m_ConsoleAuthManager.Fill(Flow(scene, "console"));
  }

  // The session signs a guest out as it goes, through the services: it goes
  // while they are still there.
  ~LoginController() override { engine_.DestroyNow(session_->GetObject()); }

  // Makes one recording flow on an object of its own. It copies background_ as it stands, so the
  // image has to exist before the first call; the constructor creates it earlier for that reason.
  RecordingFlow& Flow(engine::Object& scene, const char* name) {
    RecordingFlow& flow = engine_.CreateObject(name, &scene).Add<RecordingFlow>();
    flow.name = name;
    flow.log = &log_;
    flow.background = background_;
    return flow;
  }

  // Runs the controller's set-up to its end.
  void RunSetup() {
    // The task is started on the controller's own component and then stepped from outside. Ten
    // steps are the limit: a set-up that hangs fails here instead of blocking the run. The
    // assertion leaves only this helper, so the calling test goes on to its own checks.
    const engine::TaskHandle handle = engine::StartTask(*login_, login_->Setup());
    ASSERT_TRUE(harness_.StepUntil([&handle] { return handle.IsDone(); }, 10));
  }

  // Collects the canvases in a fixed order: mobile, launcher, desktop, console. Empty references
  // are left out, so an index such as 2 for the desktop holds only while all four are set.
  std::vector<engine::Object*> Canvases() const {
    std::vector<engine::Object*> canvases;
    for (const auto* canvas :
         {&login_->m_MobileCanvas, &login_->m_LauncherCanvas, &login_->m_DesktopCavas, &login_->m_ConsoleCanvas}) {
      if (engine::Object* object = canvas->Get()) canvases.push_back(object);
    }
    return canvases;
  }

  // The canvases shown, in the controller's order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const engine::Object* canvas : Canvases()) {
      if (canvas->ActiveSelf()) shown.push_back(canvas->Name());
    }
    return shown;
  }

  // The order of these members matters. The engine comes from the harness, and the fake services
  // take both the engine and the cloud, so each must be declared after what it uses; destruction
  // then runs the other way round.
  engine::Harness harness_;
  engine::Engine& engine_ = harness_.GetEngine();
  platform::FakeCloud cloud_;
  platform::FakeServices services_{engine_, cloud_};
  net::ServerDataManager* serverData_ = nullptr;
  PersistentAuthManager* session_ = nullptr;
  shell::OrientationManager* orientation_ = nullptr;
  ui::PersistentUIManager* persistentUi_ = nullptr;
  LoginManager* login_ = nullptr;
  engine::Image* background_ = nullptr;
  std::vector<std::string> log_;
};

// Runs the set-up once per mode on the same controller. A row lists the canvas expected and the
// whole log, so an extra call, or one out of order, fails as surely as a missing one.
TEST_F(LoginController, SetupShowsTheCanvasAndSetsUpTheFlowOfTheAuthMode) {
  struct Case {
    int mode;
    std::vector<std::string> shown;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {0, {"DesktopCanvas"}, {"desktop Setup background=LoginDefault", "desktop Setup ended", "desktop LockUI(false)"}},
      {1, {"MobileCanvas"}, {"mobile Setup background=LoginDefault", "mobile Setup ended", "mobile LockUI(false)"}},
      // Only the launcher shows the sign-in background, before its set-up.
      {2,
       {"LauncherCanvas"},
       {"launcher Setup background=LoginSignIn", "launcher Setup ended", "launcher LockUI(false)"}},
      // The console flow has no lock.
      {3, {"ConsoleCanvas"}, {"console Setup background=LoginDefault", "console Setup ended"}},
      // A mode outside the four: no canvas changes, no flow; still unlocked
      // (which reaches no flow either).
      {7, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    log_.clear();
    // The launcher's round leaves the sign-in picture up; without this reset the console round
    // after it would log LoginSignIn.
    background_->SetSprite(login_->m_BackgroundDefault);
    session_->m_AuthMode = static_cast<AuthMode>(c.mode);
    RunSetup();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(log_, c.log);
    // An ordinary set-up must leave the mode as it was, even the unknown 7. Only the forced
    // platform, tested further down, rewrites it.
    EXPECT_EQ(static_cast<int>(session_->m_AuthMode), c.mode);
    // Hides what this round showed. The round for mode 7 touches no canvas, so the console's would
    // otherwise still be active and break its empty expectation.
    for (engine::Object* canvas : Canvases()) canvas->SetActive(false);
  }
}

TEST_F(LoginController, ARefusedLogInChangesNothingAndStaysLocked) {
  // Without a valid server configuration the server data refuses.
  serverData_->m_ServerConfigData.reset();
  // Index 2 is the desktop canvas. It is shown beforehand so that "changes nothing" can be seen:
  // it must still be the only one active, and the empty log shows that no flow was set up or
  // unlocked.
  Canvases()[2]->SetActive(true);
  RunSetup();
  EXPECT_EQ(Shown(), std::vector<std::string>{"DesktopCanvas"});
  EXPECT_TRUE(log_.empty());
}

TEST_F(LoginController, AForcedMobilePlatformTakesTheMobileFlow) {
  orientation_->m_DebugForcePlatform = shell::OrientationManager::ForcedPlatform::MOBILE;
  // The launcher mode is set on purpose to disagree with the forced platform. The forced one wins,
  // and the controller writes MOBILE back into the session.
  session_->m_AuthMode = AuthMode::LAUNCHER;
  RunSetup();
  EXPECT_EQ(Shown(), std::vector<std::string>{"MobileCanvas"});
  EXPECT_EQ(session_->m_AuthMode, AuthMode::MOBILE);
  EXPECT_EQ(log_.front(), "mobile Setup background=LoginDefault");
}

TEST_F(LoginController, ThePersistentUIsBackAndSubmitReachTheController) {
  ui::LoginControllerSlot* controller = persistentUi_->m_LoginController.Get();
  // FAIL leaves the test at once, so the calls through the pointer below are never made on null.
  if (controller == nullptr) FAIL() << "the controller did not register";
  EXPECT_EQ(controller, login_);
  session_->m_AuthMode = AuthMode::DEFAULT;
  controller->OnBack();
  controller->OnEnter();
  EXPECT_EQ(log_, (std::vector<std::string>{"desktop OnBack", "desktop EnterClicked"}));
  // The slot empties with the scene.
  engine_.DestroyNow(login_->GetObject());
  EXPECT_EQ(persistentUi_->m_LoginController.Get(), nullptr);
}

// Calls the four entry points in turn for each mode and compares the whole log. The rows differ
// because not every flow takes part: the mobile one gets neither the enter key nor the log-out,
// and the console one gets only the back key.
TEST_F(LoginController, KeysLockAndLogOutReachTheFlowOfTheMode) {
  struct Case {
    AuthMode mode;
    std::vector<std::string> log;
  };
  // Per mode: EnterClicked, OnBack, LockUI(true), then Logout (which
  // unlocks before the flow's own log-out).
  const std::vector<Case> cases = {
      {AuthMode::DEFAULT,
       {"desktop EnterClicked", "desktop OnBack", "desktop LockUI(true)", "desktop LockUI(false)", "desktop Logout"}},
      {AuthMode::MOBILE, {"mobile OnBack", "mobile LockUI(true)", "mobile LockUI(false)"}},
      {AuthMode::LAUNCHER,
       {"launcher EnterClicked", "launcher OnBack", "launcher LockUI(true)", "launcher LockUI(false)",
        "launcher Logout"}},
      {AuthMode::CONSOLE, {"console OnBack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    log_.clear();
    session_->m_AuthMode = c.mode;
    // Set to the remembered log-in each round, so that finding NORMAL_LOGIN afterwards proves the
    // log-out reset it.
    session_->m_UserLoginType = PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
    // Each round ends in a sign-out, so each needs a cloud user of its own to begin with.
    const net::CloudUserTask signIn = net::CloudServices::Auth()->SignInAnonymously();
    ASSERT_TRUE(harness_.StepUntil([&signIn] { return signIn.IsDone(); }, 20));
    harness_.Step(2);
    // Cleared again because frames have run since the first time, and only the four calls below
    // belong in the comparison.
    log_.clear();
    // The journal keeps entries from earlier rounds, so the check is on the difference: one more
    // SignOut than before this round.
    const std::size_t signOuts = harness_.GetJournal().Count("cloud.auth", "SignOut");
    login_->EnterClicked();
    login_->OnBack();
    login_->LockUI(true);
    login_->Logout();
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(session_->m_UserLoginType, PersistentAuthManager::LoginMode::NORMAL_LOGIN);
    EXPECT_EQ(harness_.GetJournal().Count("cloud.auth", "SignOut"), signOuts + 1);
  }
}

}  // namespace
