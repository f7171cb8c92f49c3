/*
 * Carries the player's session from a cloud token to the menus and back to the log-in scene. A
 * token from the cloud listener becomes a default REST header and releases the player data load,
 * which waits for it. That load settles the licence question, prepares the server data and
 * reports; on success the post-log-in set-up follows and then the tutorial or the menus. Logging
 * out withdraws the token, closes popups, unloads content and resets the managers that hold player
 * state. One flag says that a token has arrived, another that the log-in is complete, and core
 * reads the second through a small view.
 */
#include "account/session/persistent_auth_manager.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

#include "account/session/session_game_calls.h"
#include "account/session/session_steps.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/pending_tutorial_date.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "model/player/player_data.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/users_self_api.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/kit/input_block.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"

namespace account {

// Core's view of the session: authenticated, and the web3 switch.
class PersistentAuthManager::CoreView : public Authentication {
 public:
  // Keeps a bare reference, so the view must not outlive its session; the session owns it and
  // takes it out of core's slot in OnDestroyed.
  explicit CoreView(const PersistentAuthManager& owner) : owner_(owner) {}
  bool IsUserAuthenticated() const override { return owner_.m_UserAuthenticated; }
  bool IsWeb3Build() const override { return PersistentAuthManager::IsWeb3Build; }

 private:
  const PersistentAuthManager& owner_;
};

namespace session_steps {

void SetLoadingScreen(bool active) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  // The slot is typed more generally than the class needed here, hence the cast; with no root, an
  // empty slot or another type the call does nothing.
  auto* persistentUi =
      root != nullptr ? dynamic_cast<ui::PersistentUIManager*>(root->m_PersistentUIManager.Get()) : nullptr;
  if (persistentUi != nullptr) persistentUi->SetLoadingScreenActive(active);
}

}  // namespace session_steps

namespace {

using session_steps::Into;
using session_steps::Report;
using session_steps::SetLoadingScreen;
using session_steps::StepResult;

constexpr const char* kFbtHeader = "FBT";

shell::PersistentManagers* Root() { return shell::PersistentManagers::Instance(); }

// The two-letter language of the interface ("pt" of "pt-BR").
std::string InterfaceLanguage(engine::Engine& engine) {
  std::string code = engine.Facility<core::TextTable>().Table().CurrentLanguageCode();
  // A code shorter than two letters is kept as it is, since substr from position 0 takes what
  // there is and does not throw.
  code = code.substr(0, 2);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold. "EN-us" is cut to "EN" and ends as "en".
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

bool ParseCount(std::string_view text, std::int64_t& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one non-negative number: "3" gives 3, "3x" fails because parsing stops
  // early, and "-1" parses but fails the range test. `value` may have been written even when the
  // result is false, so callers must test the result first.
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

PersistentAuthManager::PersistentAuthManager() = default;
PersistentAuthManager::~PersistentAuthManager() = default;

PersistentAuthManager* PersistentAuthManager::Current() {
  // Null when the slot is empty or holds another kind of manager, so callers have to check.
  return dynamic_cast<PersistentAuthManager*>(net::FindSessionSlot(&net::SessionSlots::auth));
}

void PersistentAuthManager::OnCreate() {
  engine::Engine& engine = GetEngine();
  net::SessionSlotsOf(engine).auth.Fill(*this);
  // The view must exist before core's slot is filled with it.
  coreView_ = std::make_unique<CoreView>(*this);
  SlotsOf(engine).authentication.Fill(*coreView_);
}

void PersistentAuthManager::OnDestroyed() {
  engine::Engine& engine = GetEngine();
  net::SessionSlots& session = net::SessionSlotsOf(engine);
  // Cleared only while it still points to this object, so that a session which has since taken the
  // slot is not thrown out by the old one's destruction.
  if (session.auth.Get() == this) session.auth.Clear();
  Slot<Authentication>& authentication = SlotsOf(engine).authentication;
  // The same ownership test for core's slot. It has to run here, while the view is alive, or core
  // would keep a dangling pointer once the members are destroyed.
  if (authentication.Get() == coreView_.get()) authentication.Clear();
  if (net::ICloudAuthService* auth = net::CloudServices::Auth()) {
    if (listening_) auth->RemoveTokenListener(this);
    listening_ = false;
    // A guest's cloud session does not outlive the run.
    const std::shared_ptr<net::ICloudUser> user = auth->GetCurrentUser();
    if (user != nullptr && user->IsAnonymous()) auth->SignOut();
  }
}

void PersistentAuthManager::Init() {
  m_UserAuthenticated = false;
  if (net::ICloudAuthService* auth = net::CloudServices::Auth()) auth->Initialize();
}

engine::Task PersistentAuthManager::Setup() {
  TrackSetup(kTrackingName, true);
  // The flag keeps a repeated set-up from registering a second listener, and tells OnDestroyed
  // whether there is one to remove.
  if (net::ICloudAuthService* auth = net::CloudServices::Auth(); auth != nullptr && !listening_) {
    // The service calls its listeners on the main thread; the session may
    // be gone by then.
    auth->AddTokenListener(this, engine::WhileAlive(*this, &PersistentAuthManager::SetToken));
    listening_ = true;
  }
  m_IsLoaded = true;
  co_await engine::NextFrame();
  TrackSetup(kTrackingName, false);
}

void PersistentAuthManager::SetToken(const std::string& token) {
  // The header is set before the flag, because the flag releases the player data load and its
  // requests need the token already in place.
  net::RestClientHelper::SetDefaultHeader(kFbtHeader, token);
  m_QXTokenReceived = true;
}

engine::Task PersistentAuthManager::LoadPlayerDataAndLogin(LoginResultCallback callback) {
  auto result = std::make_shared<StepResult>();
  const LoginResultCallback onLoaded = Into(result);
  co_await GetPlayerDataAndValidate(onLoaded);
  // The caller hears the result before OnLogin runs, so a SUCCESS here means that the data is
  // loaded, not that the session is marked authenticated or a scene requested.
  Report(callback, result->code, result->text);
  switch (result->code) {
    case BackendResponseCode::SUCCESS:
      co_await OnLogin();
      break;
    // These outcomes leave the sign-in as it is, so the player need not sign in again after, for
    // instance, a lost connection. Codes not listed here fall to the default and log out.
    case BackendResponseCode::MAINTENANCE:
    case BackendResponseCode::REQUEST_DATA:
    case BackendResponseCode::CONNECTION_ERROR:
    case BackendResponseCode::EULA_ERROR:
      break;
    default:
      LoginControllerLogout();
      break;
  }
}

engine::Task PersistentAuthManager::GetPlayerDataAndValidate(LoginResultCallback callback) {
  // There is no time limit: the load stands here until SetToken has run. OnLogout lowers the flag
  // again, so each new log-in waits for its own token.
  co_await engine::Until([this] { return m_QXTokenReceived; });
  net::BackendManager* backend = net::CurrentBackendManager();
  if (backend == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, std::string());
    co_return;
  }
  auto result = std::make_shared<StepResult>();
  backend->RequestPlayerData(Into(result));
  // UNDEFINED means that no answer has come yet. Capturing by reference works because `result`
  // lives in this suspended coroutine's frame for as long as the condition is polled.
  co_await engine::Until([&result] { return result->code != BackendResponseCode::UNDEFINED; });
  // Missing account data is the sign-up's to ask for; the load goes on.
  if (result->code != BackendResponseCode::SUCCESS && result->code != BackendResponseCode::REQUEST_DATA) {
    Report(callback, result->code, result->text);
    co_return;
  }

  const Model::PlayerData* player = GameUtils::GetPlayerData();
  net::ServerDataManager* serverData = net::CurrentServerDataManager();
  // A missing player, a missing version and missing server data all read as an empty string. If
  // both sides are empty they compare equal and the question is not asked.
  const std::string accepted = player != nullptr ? player->m_EULAVersion.value_or("") : std::string();
  const std::string current = serverData != nullptr ? serverData->GetCurrentEULAVersion() : std::string();
  if (accepted != current) {
    // In every mode: the question cannot be answered under the loading
    // screen, which hard-blocks input.
    SetLoadingScreen(false);
    LockLoginUi(false);
    auto answer = std::make_shared<StepResult>();
    const LoginResultCallback onAnswer = Into(answer);
    // The wording depends on the history: with current version "2", an empty accepted version asks
    // for a first acceptance, while "1" says that the licence has changed.
    co_await AskQXEulaAndPP(onAnswer, accepted.empty() ? "LOGIN/TID_ACCEPT_EULA_TOS" : "LOGIN/TID_EULA_CHANGED_ACCEPT");
    if (answer->code != BackendResponseCode::SUCCESS) {
      // Whatever went wrong with the question, the caller gets EULA_ERROR, one of the codes for
      // which LoadPlayerDataAndLogin does not log out.
      Report(callback, BackendResponseCode::EULA_ERROR, GameUtils::GetTranslation("INFO/TID_INFO_EULA_ERROR_ACCEPT"));
      co_return;
    }
    LockLoginUi(false);
    SetLoadingScreen(true);
  }

  // The shop's country code, before the server data's set-up reads it.
  SetPurchaseCountryCode(GetEngine(), InterfaceLanguage(GetEngine()));
  // Looked up again, since the licence question may have kept this coroutine waiting for long and
  // the earlier pointer may no longer hold.
  serverData = net::CurrentServerDataManager();
  if (serverData != nullptr) co_await serverData->SetUp(serverData->m_ServerConfigData);
  if (GameUtils::GetCurrentTournament() != nullptr) {
    // Runs after the server data's set-up and is waited for, so the SUCCESS below comes only once
    // the tournament request has finished.
    if (net::BackendManager* session = net::CurrentBackendManager()) co_await session->RequestTournamentPlayer(nullptr);
  }
  if (net::DatabaseManager* database = net::CurrentDatabaseManager()) database->BindListenerPlayerNotification();
  // A REQUEST_DATA answer that passed the check above also ends here, so the caller sees it as
  // SUCCESS.
  Report(callback, BackendResponseCode::SUCCESS, std::string());
}

engine::Task PersistentAuthManager::AskQXEulaAndPP(LoginResultCallback callback, std::string message) {
  // The popup needs clicks, so any input block left by the caller's step is lifted first.
  GameUtils::BlockInput(false);
  // Shared with the popup's confirm handler, which may outlive this coroutine; a plain local
  // captured by reference could dangle.
  auto accepted = std::make_shared<bool>(false);
  ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  engine::Object* popup =
      popups != nullptr
          ? popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_INFORMATION"),
                                           .text = GameUtils::GetTranslation(message),
                                           .confirmText = GameUtils::GetTranslation("POPUPS/TID_BUTTON_ACCEPT"),
                                           .onConfirm = [accepted] { *accepted = true; },
                                           .subtext = GameUtils::GetTranslation("LOGIN/TID_REQUIRED_TO_PLAY"),
                                           .ignoreBackgroundClick = true})
          : nullptr;
  ui::PopupConfirmationHandler* handler = popup != nullptr ? popup->Get<ui::PopupConfirmationHandler>() : nullptr;
  if (handler == nullptr) {
    // Nothing can take the answer: the acceptance cannot be asked for.
    Report(callback, BackendResponseCode::EULA_ERROR, GameUtils::GetTranslation("INFO/TID_INFO_EULA_ERROR_ACCEPT"));
    co_return;
  }
  // Only the accept button answers: the manager's closes and the back key
  // are refused, a background click is ignored, and there is no cancel.
  handler->IgnoreManagerClose();
  handler->SetupUrl({ui::UrlKey::LEGAL});
  co_await engine::Until([&accepted] { return *accepted; });

  // Blocked while the acceptance is sent, also if the session goes mid-wait.
  ui::kit::InputBlock block;
  net::BackendManager* backend = net::CurrentBackendManager();
  if (backend == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, GameUtils::GetTranslation("INFO/TID_INFO_EULA_ERROR_ACCEPT"));
  } else {
    // The callback is handed on to the backend call, and this method makes no report of its own on
    // this path.
    co_await backend->AcceptLegal(callback, true, true);
  }
}

engine::Task PersistentAuthManager::OnLogin() {
  SetLoadingScreen(true);
  // Waited for before the flags change and a scene is requested, so both find the post-log-in
  // set-up finished.
  if (shell::PersistentManagers* root = Root()) co_await root->SetupPostLogin();

  // Fetched only after the wait above, during which the player object could have been replaced.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && !player->IsTutorialCompleted()) CountTutorialSession(*player);

  // Set before a scene is requested, so code that asks core during the scene change already sees
  // an authenticated user.
  m_UserAuthenticated = true;
  m_HasLoggedOut = false;

  // No player data is treated like a player at the very first step: both go to the tutorial and
  // not to the menus.
  if (player == nullptr || player->GetCurrentTutorialStep() == Model::TutorialStep::TUTO_01) {
    StartFirstTutorial();
  } else {
    GetEngine().GetJournal().Info(kChannel, "menus requested");
    shell::PersistentManagers* root = Root();
    if (shell::GameSceneManager* scenes = root != nullptr ? root->m_GameScenesManager.Get() : nullptr) {
      scenes->LoadMenusScene(false, 0);
    }
  }

  // Reached without waiting for the scene, so the referral code, achievements and rewards are
  // handled while it may still be loading.
  SendReferralCode();
  if (player != nullptr) {
    CheckOnLoginAchievements(*player);
    LoadLoginRewards();
  }
}

void PersistentAuthManager::CountTutorialSession(const Model::PlayerData& player) {
  const std::string pending = GameUtils::GetPendingNewTutorialDate();
  // Nothing pending means there is no session to count.
  if (pending.empty()) return;
  const std::size_t blank = pending.find(' ');
  std::int64_t count = 0;
  // The test for a missing blank must come first: npos + 1 wraps to 0, and the whole text would
  // then be parsed as the count.
  if (blank == std::string::npos || !ParseCount(std::string_view(pending).substr(blank + 1), count)) {
    GameUtils::GameLog::Log("[PersistentAuthManager] Unreadable tutorial session count: " + pending);
    return;
  }
  const std::string next = std::to_string(count + 1);
  // Tracking is optional; without it the new count is still stored below.
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->IncrementSessionEvent(next + "_SessionsStarted");
  }
  engine::Prefs& prefs = GetEngine().GetPrefs();
  // The part before the blank is kept and only the count moves on. For "D 3" the blank is at 1,
  // the count is 3, the event is "4_SessionsStarted" and "D 4" is stored, under a key that ends in
  // the player's id so that players sharing a device are counted apart.
  prefs.SetString(kTutorialDatePrefix + player.GetPlayerId(), pending.substr(0, blank) + " " + next);
  prefs.Save();
}

void PersistentAuthManager::StartFirstTutorial() {
  GetEngine().GetJournal().Info(kChannel, "first tutorial requested");
  RequestFirstTutorialMatch(GetEngine());
}

void PersistentAuthManager::SendReferralCode() {
  const std::string code = GetEngine().GetPrefs().GetString(kReferralKey);
  // The stored code is read but not removed here.
  if (!code.empty()) net::UsersSelfApi::SetReferralCode(code);
}

void PersistentAuthManager::OnLogout() {
  m_UserLoginType = LoginMode::NORMAL_LOGIN;
  LogoutAuth();
  // Without this the next load would pass its wait at once and send requests after the token
  // header has been removed below.
  m_QXTokenReceived = false;
  m_HasLoggedOut = true;
  // The previous player's Tolk credential is of no use to the next one.
  m_TolkToken.clear();
  ForgetOAuthToken();
  net::RestClientHelper::RemoveDefaultHeader(kFbtHeader);

  engine::Engine& engine = GetEngine();
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(engine)) popups->CloseAllPopups();
  ClearTutorialDialogue(engine);
  // The root is read once and serves both the memory manager and the scene manager; either may be
  // missing, and that step is then skipped.
  shell::PersistentManagers* root = Root();
  if (MemoryManager* memory = root != nullptr ? root->m_MemoryManager.Get() : nullptr) memory->UnloadAll();
  // Lowered before the log-in scene is requested, so nothing in that scene finds a user still
  // authenticated.
  m_UserAuthenticated = false;
  if (shell::GameSceneManager* scenes = root != nullptr ? root->m_GameScenesManager.Get() : nullptr) {
    // Started on the scene manager and not waited for, so the reset below runs without waiting for
    // the scene to finish loading.
    engine::StartTask(*scenes, scenes->LoadLoginScene(true));
  }
  ResetSession();
}

void PersistentAuthManager::ResetSession() {
  // Each manager is looked up on its own, so one that is absent does not keep the others from
  // dropping the previous player's state.
  if (net::DatabaseManager* database = net::CurrentDatabaseManager()) database->HandleLogout();
  if (net::BackendManager* backend = net::CurrentBackendManager()) backend->OnPerformLogout();
  PurchaseHandleLogOut(GetEngine());
  if (net::ServerDataManager* serverData = net::CurrentServerDataManager()) serverData->HandleLogOut();
}

void PersistentAuthManager::LogoutAuth() {
  if (net::ICloudAuthService* auth = net::CloudServices::Auth()) auth->SignOut();
}

bool PersistentAuthManager::IsEmailVerified() const {
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  if (user == nullptr) return true;
  // An account without an address has nothing to verify and counts as verified, as does having no
  // user at all. False therefore means just one thing: there is an address and it is unconfirmed.
  return user->GetEmail().empty() || user->IsEmailVerified();
}

engine::Task PersistentAuthManager::RefreshUser() {
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  // The shared pointer stays in the coroutine's frame, so the user object survives the reload even
  // if a sign-out happens meanwhile.
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  if (user == nullptr) co_return;
  engine::AsyncResult<engine::Unit> reload = user->Reload();
  // Waits for completion only and does not look at the outcome; callers learn what changed by
  // asking the user again, for example through IsEmailVerified.
  co_await engine::Until([&reload] { return reload.IsDone(); });
}

}  // namespace account
