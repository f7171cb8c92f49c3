// The mobile log-in screen on its own layout, its sequences answered from a
// script: the guest log-in's outcomes (a table: maintenance, a refused
// connection, the licence error, a device without account), the
// connection-lost popup's retry with the reconnecting line and its
// log-out, the Tolk button (progress text, an outdated version, the soft
// block, a Tolk account without game account), and the set-up with a
// remembered cloud account or after a log-out.
#include "account/mobile/mobile_auth_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/login/login_manager.h"
#include "account/login_scene.h"
#include "account/mobile/mobile_screen.h"
#include "account/session/persistent_auth_manager.h"
#include "core/errors/error_texts.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "model/json/backend_json.h"
#include "model/server/server_config_data.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/session/platform_services.h"
#include "net/session/server_data_manager.h"
#include "net/tracking/tracking_service.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/fake_services.h"
#include "shell/input/input_manager.h"
#include "ui/testing/popups_fixture.h"
#include "ui/testing/screen_driver.h"

namespace {

using account::MobileAuthManager;
using Controls = account::MobileControls;
using account::PersistentAuthManager;
using Code = BackendResponseCode;

// One call of the log-in callback: Play hands both values to the screen unchanged.
struct Report {
  Code code;
  std::string text;
};

// Each call of a sequence takes the next script of its queue: the reports
// it makes, one a frame, then its end. A call without a script (or with
// `hold`) reports its list and then waits until released.
class ScriptedSequences : public account::MobileLoginSequences {
 public:
  // With `hold` false the sequence ends right after its last report; with `hold` true it stays
  // running, which is how a test looks at the screen in the middle of a log-in.
  struct Script {
    std::vector<Report> reports;
    bool hold = false;
  };
  // One queue for each sequence, so a test scripts just the calls it cares about. Scripts are
  // taken from the front: two entries in `guest` would answer the first tap and then a retry.
  std::deque<Script> guest, signUp, tolk, tolkSignUp;
  std::vector<std::string> calls;
  // Stays empty until the Tolk sign-up is called, so `has_value` also tells whether it was.
  std::optional<account::TolkSignUpData> tolkData;
  bool released = false;

  engine::Task CompleteLoginGuest(account::LoginResultCallback callback) override {
    return Play("CompleteLoginGuest", guest, std::move(callback));
  }
  engine::Task CompleteLoginWithTolk(account::LoginResultCallback callback) override {
    return Play("CompleteLoginWithTolk", tolk, std::move(callback));
  }
  engine::Task SignUpGuest(account::LoginResultCallback callback) override {
    return Play("SignUpGuest", signUp, std::move(callback));
  }
  engine::Task SignUpQXFromTolk(account::TolkSignUpData data, account::LoginResultCallback callback) override {
    tolkData = data;
    return Play("SignUpQXFromTolk", tolkSignUp, std::move(callback));
  }

 private:
  // The coroutine outlives the call that made it, so the name and the callback are taken by value.
  // The queue is taken by reference, because popping has to change the fixture's own list.
  engine::Task Play(std::string name, std::deque<Script>& queue, account::LoginResultCallback callback) {
    calls.push_back(name);
    // What a call gets when its queue is empty: no reports and a hold, so it looks like a log-in
    // that is still under way. The retry test relies on this to keep the reconnecting line
    // running.
    Script script{{}, true};
    if (!queue.empty()) {
      // Copied out before the pop, since the loop below suspends between reports and needs a
      // script that stays alive in the coroutine.
      script = queue.front();
      queue.pop_front();
    }
    for (const Report& report : script.reports) {
      // Waiting first means that the callback is not called from inside the call that starts the
      // sequence. Two reports therefore take at least two frames, and the tests step a few frames
      // more than their scripts have reports.
      co_await engine::NextFrame();
      callback(report.code, report.text);
    }
    if (script.hold) co_await engine::Until([this] { return released; });
  }
};

using engine::testing::The;

// Expected texts go through the same catalogue as the screen's, so rewording a translation doesn't
// break a test.
std::string T(const char* term) { return GameUtils::GetTranslation(term); }

std::string Upper(std::string text) {
  // The cast to `unsigned char` is needed because `toupper` is undefined for negative values,
  // which bytes of non-ASCII text can be where `char` is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "show CONFIRMATION title=… text=… buttons=Retry,Log out" of the
// connection-lost popup with this text.
std::string ConnectionLost(const std::string& text) {
  // The title is expected in capitals while the text and the buttons keep their case. Retry comes
  // first and is the confirm button; the log-out is the cancel button.
  return "show CONFIRMATION title=" + Upper(T("ERROR/TID_CONNECTION_LOST")) + " text=" + text +
         " buttons=" + T("POPUPS/TID_TEXT_RETRY") + "," + T("OPTIONS/TID_BUTTON_LOGOUT");
}

// Builds the managers that the log-in scene needs around a fake cloud. A test first arranges the
// account, the session flags and the scripts, then calls `Load`, because the set-up may start a
// log-in by itself.
class MobileScreen : public ::testing::Test {
 protected:
  MobileScreen() {
    // The popups' layouts and the texts of the sample content, wherever
    // the test runs from (the catalogue is read at the first load).
    engine_.Facility<engine::Assets>().SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    // The fake platform is put in use before the cloud services are created, so that `Auth` works
    // on `cloud_` and accepts the tokens `SignIn` issues from it.
    net::ServicesOf(engine_).Use(services_);
    net::CloudServices::CreateServices();
    net::CloudServices::Auth()->Initialize();
    popups_.ConfigureConfirmation();
    popups_.SetUp();

    engine::Object& root = engine_.CreateObject("Managers");
    input_ = &root.Add<shell::InputManager>();
    // The screen's lock is the input manager's soft block.
    SlotsOf(engine_).input.Fill(*input_);
    serverData_ = &root.Add<net::ServerDataManager>();
    // The screen's funnel events go to the session's tracking service.
    root.Add<net::TrackingService>();
    root.Add<net::DatabaseManager>();
    // Low enough for the running version to count as valid. With "2.0.0" instead, the same version
    // is refused as outdated.
    SetVersions("1.0.0");
    session_ = &root.Add<PersistentAuthManager>();
    sessionObject_ = &root;
  }
  // Runs while `cloud_`, `services_` and the other members still exist, as members are destroyed
  // after the destructor's body. The managers thus go before the fakes they were set up with.
  ~MobileScreen() override { engine_.DestroyNow(*sessionObject_); }

  void SetVersions(const std::string& lastValid) {
    // Replaces the whole configuration, so it can be called again in the middle of a test. The
    // current version is fixed and just the last valid one varies; `lastValid` is pasted into the
    // JSON unescaped and must hold no quotes.
    serverData_->m_ServerConfigData = std::make_shared<const Model::ServerConfigData>(
        *Model::Json::Read<Model::ServerConfigData>(R"({"m_Settings": {"GOOGLE": {"m_VersionLastValid": ")" +
                                                    lastValid + R"(", "m_VersionCurrent": "9.9.9"}}})")
             .value);
  }

  // The log-in scene as the shell loads it, the screen's sequences the
  // script's, and the controller's set-up started.
  void Load() {
    engine::Scene& scene = engine_.GetScenes().CreateEmpty("LoginScene");
    account::BuildLoginScene(scene);
    login_ = account::LoginManager::Instance();
    ASSERT_NE(login_, nullptr);
    screen_ = dynamic_cast<MobileAuthManager*>(login_->m_MobileAuthManager.Get());
    ASSERT_NE(screen_, nullptr);
    // Must come before `Setup`: with a remembered account the set-up itself starts the guest
    // log-in, which would otherwise run the controller's real sequences.
    screen_->m_Sequences.Fill(sequences_);
    // The handle is kept because some tests check whether the set-up has finished or is still
    // waiting for the token.
    setup_ = engine::StartTask(*login_, login_->Setup());
    h_.Step();
  }

  // Leaves a cloud account signed in, as if from an earlier run: an anonymous one, or one signed
  // in with a custom token. Call it before `Load`, whose set-up looks for that account.
  void SignIn(bool anonymous) {
    net::ICloudAuthService& auth = *net::CloudServices::Auth();
    const net::CloudUserTask task =
        anonymous ? auth.SignInAnonymously() : auth.SignInWithCustomToken(cloud_.accounts.IssueCustomToken("ana"));
    // The sign-in completes over several frames, so the engine is stepped until the task is done
    // or the limit is reached.
    ASSERT_TRUE(h_.StepUntil([&task] { return task.IsDone(); }, 30));
    h_.Step(2);
  }

  void TapGuest() { driver_.Tap(Controls::kGuestButton); }
  void TapTolk() { driver_.Tap(Controls::kTolkButton); }
  // The desktop screen has an alert line of that name too.
  std::string Alert() const { return driver_.Text(std::string(Controls::kScreen) + "/" + Controls::kAlert); }
  bool ButtonsInteractable() const {
    // True when both buttons are free, so one locked button is enough to make it false.
    return driver_.Interactable(Controls::kGuestButton) && driver_.Interactable(Controls::kTolkButton);
  }
  std::vector<std::string> PopupShows() const { return driver_.PopupsShown(); }

  // The order of these members matters: `h_` and `engine_` refer into `popups_`, `services_` is
  // built from `engine_` and `cloud_`, and `driver_` from `h_`. Each has to follow what it uses.
  popups_testing::PopupsFixture popups_;
  engine::Harness& h_ = popups_.h;
  engine::Engine& engine_ = popups_.e;
  platform::FakeCloud cloud_;
  platform::FakeServices services_{engine_, cloud_};
  shell::InputManager* input_ = nullptr;
  net::ServerDataManager* serverData_ = nullptr;
  PersistentAuthManager* session_ = nullptr;
  engine::Object* sessionObject_ = nullptr;
  account::LoginManager* login_ = nullptr;
  MobileAuthManager* screen_ = nullptr;
  ScriptedSequences sequences_;
  engine::TaskHandle setup_;
  ui_testing::ScreenDriver driver_{h_};
};

TEST_F(MobileScreen, AFirstStartShowsTheButtonsAndAnEmptyAlertLine) {
  Load();
  EXPECT_TRUE(setup_.IsDone());
  EXPECT_EQ(screen_->m_CurrentSection, MobileAuthManager::Section::LOGIN_BUTTONS);
  EXPECT_TRUE(The(login_->m_MobileCanvas).ActiveSelf());
  EXPECT_TRUE(ButtonsInteractable());
  EXPECT_TRUE(sequences_.calls.empty());
  // A count of exactly one also catches a section that is shown twice during the set-up.
  EXPECT_EQ(h_.GetJournal().Count("login", "button TolkButton"), 1u);
  EXPECT_EQ(h_.GetJournal().Count("login", "button GuestButton"), 1u);
  EXPECT_EQ(h_.GetJournal().Count("login", "alert"), 1u);
}

// One guest log-in: what the sequences report, and what the screen shows.
struct GuestCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<Report> guest;
  // Left empty in the rows where no account is to be made; `calls` then proves that the sign-up
  // was not started.
  std::vector<Report> signUp;
  std::vector<std::string> calls;
  enum class Popup { None, MaintenanceError, ConnectionLost } popup;
  // The connection-lost popup's text id.
  const char* lostText;
  // The alert line: this text, or the error text of `alertCode` when empty.
  std::string alert;
  // Read when `alert` is empty. The maintenance rows expect the error text of their code, while
  // the licence row expects its own "licence refused".
  Code alertCode;
  // The funnel events in order; " *" marks a user-action error.
  std::vector<std::string> events;
};

class GuestLogIn : public MobileScreen, public ::testing::WithParamInterface<GuestCase> {};

TEST_P(GuestLogIn, ShowsTheOutcome) {
  const GuestCase& c = GetParam();
  sequences_.guest.push_back({c.guest, false});
  sequences_.signUp.push_back({c.signUp, false});
  Load();
  TapGuest();
  // Enough for the longest rows, in which the log-in and then the sign-up make one report each.
  h_.Step(5);
  EXPECT_EQ(sequences_.calls, c.calls);
  std::vector<std::string> shows;
  if (c.popup == GuestCase::Popup::MaintenanceError) {
    shows.push_back("show CONFIRMATION title=" + Upper(T("POPUPS/TID_TEXT_ERROR")) +
                    " text=" + GameUtils::GetErrorText(Code::MAINTENANCE) + " buttons=" + T("MISC/TID_OK"));
  } else if (c.popup == GuestCase::Popup::ConnectionLost) {
    shows.push_back(ConnectionLost(T(c.lostText)));
  }
  // The whole list is compared, so a popup too many fails the row as well; the new device expects
  // an empty list.
  EXPECT_EQ(PopupShows(), shows);
  EXPECT_EQ(Alert(), c.alert.empty() ? GameUtils::GetErrorText(c.alertCode) : c.alert);
  EXPECT_EQ(driver_.FunnelEvents(), c.events);
  // Every outcome gives the screen back.
  EXPECT_TRUE(ButtonsInteractable());
  EXPECT_TRUE(input_->CanProcessInput());
}

// Maintenance leads to its own popup whether the log-in or the sign-up reports it. Other failures
// lead to the connection-lost popup, where the licence error differs by its text. `USER_NOT_FOUND`
// from the log-in starts the sign-up, whose report then decides the outcome.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GuestLogIn,
    ::testing::Values(
        GuestCase{"Maintenance",
                  {{Code::MAINTENANCE, ""}},
                  {},
                  {"CompleteLoginGuest"},
                  GuestCase::Popup::MaintenanceError,
                  "",
                  "",
                  Code::MAINTENANCE,
                  {"01_TrySilent", "01c_TrySilentMaintenance"}},
        GuestCase{"RefusedConnection",
                  {{Code::CONNECTION_ERROR, ""}},
                  {},
                  {"CompleteLoginGuest"},
                  GuestCase::Popup::ConnectionLost,
                  "ERROR/TID_CHECK_CONNECTION",
                  "",
                  Code::CONNECTION_ERROR,
                  {"01_TrySilent", "01ba_TrySilentLogin", "01bb_TrySilentLoginError", "01bb_TrySilentLoginError *"}},
        GuestCase{"LicenceError",
                  {{Code::EULA_ERROR, "licence refused"}},
                  {},
                  {"CompleteLoginGuest"},
                  GuestCase::Popup::ConnectionLost,
                  "INFO/TID_INFO_EULA_ERROR_ACCEPT",
                  "licence refused",
                  Code::EULA_ERROR,
                  {"01_TrySilent", "01ba_TrySilentLogin", "01bb_TrySilentLoginError", "01bb_TrySilentLoginError *"}},
        // No account for the device: one is made, and the missing account
        // is no error.
        GuestCase{"NewDevice",
                  {{Code::USER_NOT_FOUND, ""}},
                  {{Code::SUCCESS, "Logged in."}},
                  {"CompleteLoginGuest", "SignUpGuest"},
                  GuestCase::Popup::None,
                  "",
                  "Logged in.",
                  Code::SUCCESS,
                  {"01_TrySilent", "01aa_TrySilentRegister", "01ab_TrySilentRegisterSucess"}},
        GuestCase{
            "FailedSignUp",
            {{Code::USER_NOT_FOUND, ""}},
            {{Code::INTERNAL_ERROR, "no account made"}},
            {"CompleteLoginGuest", "SignUpGuest"},
            GuestCase::Popup::ConnectionLost,
            "ERROR/TID_CHECK_CONNECTION",
            "no account made",
            Code::INTERNAL_ERROR,
            {"01_TrySilent", "01aa_TrySilentRegister", "01ab_TrySilentRegisterError", "01ab_TrySilentRegisterError *"}},
        GuestCase{"SignUpMaintenance",
                  {{Code::USER_NOT_FOUND, ""}},
                  {{Code::MAINTENANCE, ""}},
                  {"CompleteLoginGuest", "SignUpGuest"},
                  GuestCase::Popup::MaintenanceError,
                  "",
                  "",
                  Code::MAINTENANCE,
                  {"01_TrySilent", "01aa_TrySilentRegister", "01c_TrySilentMaintenance"}}),
    [](const ::testing::TestParamInfo<GuestCase>& param) { return std::string(param.param.name); });

TEST_F(MobileScreen, TheMaintenancePopupsButtonQuits) {
  sequences_.guest.push_back({{{Code::MAINTENANCE, ""}}, false});
  Load();
  TapGuest();
  h_.Step(3);
  popups_.Confirmation().ClickConfirm();
  h_.Step();
  EXPECT_TRUE(engine_.QuitRequested());
}

TEST_F(MobileScreen, RetryShowsTheReconnectingLineAndLogsInAgain) {
  // Scripts the first log-in only. The retry finds the queue empty and hangs, so the line's
  // animation can be watched for several seconds.
  sequences_.guest.push_back({{{Code::CONNECTION_ERROR, ""}}, false});
  Load();
  TapGuest();
  h_.Step(3);
  engine::Label& reconnecting = The(screen_->m_TextReconnecting);
  EXPECT_FALSE(reconnecting.GetObject().ActiveSelf());
  popups_.Confirmation().ClickConfirm();
  // Checked before any further frame: the click itself starts the second log-in and shows the
  // line.
  EXPECT_EQ(sequences_.calls, (std::vector<std::string>{"CompleteLoginGuest", "CompleteLoginGuest"}));
  EXPECT_TRUE(reconnecting.GetObject().ActiveSelf());
  // Base text, then one, two and three dots, a second each, every 4 s.
  const std::string base = T("POPUPS/TID_RECONNECTING");
  // Ten frames make a second, so the samples below fall in the middle of each second, away from
  // the moments when the text changes.
  h_.SetFrameTime(0.1f);
  struct At {
    float seconds;
    std::string text;
  };
  // The sample at 4.5 s shows the dots cleared again, and the one at 5.5 s that a second round has
  // begun.
  const std::vector<At> expected = {{0.5f, base},         {1.5f, base + "."}, {2.5f, base + ".."},
                                    {3.5f, base + "..."}, {4.5f, base},       {5.5f, base + "."}};
  float elapsed = 0.0f;
  for (const At& at : expected) {
    // Half a frame of tolerance absorbs the rounding of the summed floats. For 0.5 s the loop runs
    // five times: at 0.4 the test is 0.45 < 0.5 and steps once more, at 0.5 it is 0.55 and stops.
    // `elapsed` carries over to the next sample.
    while (elapsed + 0.05f < at.seconds) {
      h_.Step();
      elapsed += 0.1f;
    }
    EXPECT_EQ(reconnecting.Text(), at.text) << at.seconds;
  }
}

TEST_F(MobileScreen, LogOutOnTheConnectionLostPopupLogsOutAndQuits) {
  SignIn(true);
  sequences_.guest.push_back({{{Code::CONNECTION_ERROR, ""}}, false});
  Load();
  // Set to the remembered type so that the return to `NORMAL_LOGIN` after the log-out is a visible
  // change.
  session_->m_UserLoginType = PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  TapGuest();
  h_.Step(3);
  // Counted just before the click, so that sign-outs journalled earlier don't matter and exactly
  // one more is expected.
  const std::size_t signOuts = h_.GetJournal().Count("cloud.auth", "SignOut");
  popups_.Confirmation().ClickCancel();
  h_.Step();
  EXPECT_EQ(session_->m_UserLoginType, PersistentAuthManager::LoginMode::NORMAL_LOGIN);
  EXPECT_EQ(h_.GetJournal().Count("cloud.auth", "SignOut"), signOuts + 1);
  EXPECT_TRUE(engine_.QuitRequested());
}

TEST_F(MobileScreen, TheTolkProgressTextStaysWithTheScreenLocked) {
  // The hold keeps the sequence running after its message. A `DISPLAY_MESSAGE` changes the alert
  // line but does not end the log-in, so the locks stay.
  sequences_.tolk.push_back({{{Code::DISPLAY_MESSAGE, T("MISC/TID_TEXT_WAIT_LOGGING")}}, true});
  Load();
  TapTolk();
  h_.Step(3);
  EXPECT_EQ(sequences_.calls, std::vector<std::string>{"CompleteLoginWithTolk"});
  EXPECT_EQ(Alert(), T("MISC/TID_TEXT_WAIT_LOGGING"));
  EXPECT_FALSE(ButtonsInteractable());
  EXPECT_FALSE(input_->CanProcessInput());
}

TEST_F(MobileScreen, TheTolkButtonWithAnOutdatedVersionOrTheSoftBlockOpensNothing) {
  Load();
  // Changed after the scene is loaded: the version is checked at the tap, not once during the
  // set-up.
  SetVersions("2.0.0");
  TapTolk();
  h_.Step();
  EXPECT_TRUE(sequences_.calls.empty());
  EXPECT_EQ(Alert(), T("INFO/TID_NEW_VERSION_AVAILABLE"));
  EXPECT_TRUE(ButtonsInteractable());

  // The valid version is restored so that the blocked input is the one thing left to stop the
  // log-in.
  SetVersions("1.0.0");
  input_->BlockInput(true);
  // Called directly instead of by a tap, so that the screen's own check is tested and not the
  // input's blocking of the tap.
  screen_->ShowLoginPasswordUISection();
  h_.Step();
  EXPECT_TRUE(sequences_.calls.empty());
  // The notice about the new version from the first half must be gone, although no log-in was
  // started.
  EXPECT_EQ(Alert(), "");
}

TEST_F(MobileScreen, ATolkAccountWithoutGameAccountIsRegisteredAtOnce) {
  // The progress message comes first and must not be taken for the outcome; the missing account
  // that follows starts the sign-up without another tap.
  sequences_.tolk.push_back({{{Code::DISPLAY_MESSAGE, T("MISC/TID_TEXT_WAIT_LOGGING")},
                              {Code::USER_NOT_FOUND, T("ERROR/TID_TOLK_ID_HAS_NO_PROGRESS")}},
                             false});
  sequences_.tolkSignUp.push_back({{{Code::INTERNAL_ERROR, "refused"}}, false});
  Load();
  TapTolk();
  h_.Step(6);
  EXPECT_EQ(sequences_.calls, (std::vector<std::string>{"CompleteLoginWithTolk", "SignUpQXFromTolk"}));
  ASSERT_TRUE(sequences_.tolkData.has_value());
  // No form is shown on this path, so the sign-up gets no birth date, country or name, and the
  // licence is passed on as not accepted.
  EXPECT_FALSE(sequences_.tolkData->year || sequences_.tolkData->month || sequences_.tolkData->day ||
               sequences_.tolkData->country || sequences_.tolkData->username);
  EXPECT_FALSE(sequences_.tolkData->eulaAccepted);
  // The creation's failure is shown and the screen unlocked for another try.
  EXPECT_EQ(Alert(), "refused");
  EXPECT_TRUE(ButtonsInteractable());
  // Unlike a failed guest log-in, this failure is shown in the alert line alone.
  EXPECT_TRUE(PopupShows().empty());
}

TEST_F(MobileScreen, ARememberedAccountLogsInWithoutATapAndWaitsForTheToken) {
  SignIn(false);
  // Holds the set-up back: the log-in's sequence ends with success, yet `Setup` must not finish
  // until this flag is true.
  session_->m_QXTokenReceived = false;
  sequences_.guest.push_back({{{Code::SUCCESS, ""}}, false});
  Load();
  h_.Step(5);
  EXPECT_EQ(session_->m_UserLoginType, PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN);
  EXPECT_EQ(sequences_.calls, std::vector<std::string>{"CompleteLoginGuest"});
  // The scripted log-in is over after five frames, so the missing token is what the set-up still
  // waits for.
  EXPECT_FALSE(setup_.IsDone());
  session_->m_QXTokenReceived = true;
  h_.Step(2);
  EXPECT_TRUE(setup_.IsDone());
}

TEST_F(MobileScreen, AfterALogOutTheButtonsShowWithoutAnAutomaticLogIn) {
  SignIn(false);
  // The account is signed in just as in the test before; this flag is what keeps the screen from
  // logging in with it.
  session_->m_HasLoggedOut = true;
  Load();
  EXPECT_TRUE(setup_.IsDone());
  EXPECT_TRUE(sequences_.calls.empty());
  EXPECT_EQ(screen_->m_CurrentSection, MobileAuthManager::Section::LOGIN_BUTTONS);
  EXPECT_TRUE(The(screen_->m_ContainerLoginFields).ActiveSelf());
}

}  // namespace
