/*
 * Keeps the server configuration of the session and acts on each new one. Setup waits frame by
 * frame for the first, while snapshots arrive separately through OnServerConfigValueChange, which
 * checks and converts them and hands the good ones to Apply. Apply updates the maintenance
 * countdown and the season, starts the tasks for popups and signed-in players, and stores the
 * configuration, which is what lets Setup finish. The getters read the stored configuration and
 * give a fixed fallback while there is none.
 */
#include "net/session/server_data_manager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "core/time/server_now.h"
#include "engine/core/engine.h"
#include "engine/core/json_depth.h"
#include "engine/core/while_alive.h"
#include "model/json/backend_json.h"
#include "model/json/snapshot_json.h"
#include "net/cloud/database_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/tracking/tracking_service.h"
#include "platform/cloud/document_snapshot.h"

namespace net {

namespace {

using Category = GameUtils::TrackingEvents::Category;
namespace Events = GameUtils::TrackingEvents;

constexpr const char* kWarning = "POPUPS/TID_TEXT_WARNING";

// A missing auth service counts as signed out.
bool UserSignedIn() {
  const PersistentAuthLink* auth = FindSessionSlot(&SessionSlots::auth);
  return auth != nullptr && auth->IsUserAuthenticated();
}

ServerDataScreens* Screens() { return FindSessionSlot(&SessionSlots::screens); }

void Quit() {
  if (PersistentRootLink* root = FindSessionSlot(&SessionSlots::root)) root->QuitApplication();
}

}  // namespace

void ServerDataManager::OnCreate() {
  SessionManagersOf(GetEngine()).serverData = engine::Ref<ServerDataManager>(this);
  SlotsOf(GetEngine()).serverData.Fill(*this);
  SessionSlotsOf(GetEngine()).serverConfig.Fill(*this);
}

std::string ServerDataManager::ApplicationVersion() const { return GetEngine().GetDevice().appVersion; }

// Checks once a frame until Apply has stored a configuration. The tracking event is counted at the
// start and again when ready, so a finished wait counts two and one that never ends counts one.
engine::Task ServerDataManager::Setup() {
  GameUtils::IncrementTrackingEvent(Events::ServerDataManager, Category::Managers);
  waitSeconds_ = 0.0f;
  waitPopupShown_ = false;
  for (;;) {
    if (m_ServerConfigData != nullptr) {
      // Undoes what showing the popup did: input was let through so that the player could answer,
      // and is blocked again once the wait is over.
      if (waitPopupShown_) {
        if (Popups* popups = FindCurrent(&ManagerSlots::popups)) popups->ClosePopupConfirmation();
        if (ServerDataScreens* screens = Screens()) screens->SetHardInputBlock(true);
        waitPopupShown_ = false;
      }
      m_CurrentState = ServerDataState::READY;
      m_IsLoaded = true;
      GameUtils::IncrementTrackingEvent(Events::ServerDataManager, Category::Managers);
      co_return;
    }
    // Unscaled time, so that the wait goes on even if game time is slowed or paused.
    waitSeconds_ += GetEngine().GetTime().UnscaledDelta();
    Popups* popups = FindCurrent(&ManagerSlots::popups);
    // While no popups are available the time keeps adding up, so the popup appears on the first
    // frame they are there.
    if (waitSeconds_ > kWaitSeconds && popups != nullptr) {
      // Far below any wait: no second popup while this one is shown.
      waitSeconds_ = std::numeric_limits<float>::lowest();
      waitPopupShown_ = true;
      if (ServerDataScreens* screens = Screens()) screens->SetHardInputBlock(false);
      const auto onRetry = [](ServerDataManager& manager) {
        if (ServerDataScreens* screens = Screens()) screens->SetHardInputBlock(true);
        if (DatabaseManager* database = CurrentDatabaseManager()) database->BindListenerServer();
        // While the popup is up, the wait stands at the lowest float, which a frame's delta is too
        // small to move. Only this line brings it back into range, so the next popup depends on
        // the gap between kRetryWaitSeconds and kWaitSeconds.
        manager.waitSeconds_ = kRetryWaitSeconds;
      };
      popups->ShowPopupConfirmation({kWarning, "ERROR/TID_SERVER_RESPONSE_TOO_LONG", "POPUPS/TID_TEXT_RETRY", "",
                                     engine::WhileAlive(*this, onRetry), nullptr});
    }
    co_await engine::NextFrame();
  }
}

// A missing document, too deep nesting and a failed conversion each end here, and the
// configuration already held stays in use.
void ServerDataManager::OnServerConfigValueChange(const platform::DocumentSnapshot& snapshot) {
  GameUtils::GameLog::Log("[ServerDataManager] Server configuration received");
  if (!snapshot.Exists()) {
    GameUtils::GameLog::Log("[ServerDataManager] The server configuration document does not exist");
    return;
  }
  // Written out for the reader only once it is known to nest safely.
  if (!engine::JsonWithinDepth(snapshot.Data())) {
    GameUtils::GameLog::LogError("[ServerDataManager] The server configuration does not convert: it is " +
                                     engine::JsonTextFaultText(engine::JsonTextFault::TooDeep),
                                 true);
    return;
  }
  const Model::Json::ReadResult<Model::ServerConfigData> read =
      Model::Json::ReadSnapshot<Model::ServerConfigData>(snapshot);
  if (!read.value) {
    GameUtils::GameLog::LogError("[ServerDataManager] The server configuration does not convert: " + read.error, true);
    return;
  }
  Apply(*read.value);
}

void ServerDataManager::Apply(const Model::ServerConfigData& received) {
  // One unchanging copy shared with the tasks below: they may still be running when a newer
  // configuration replaces this one, and their pointer keeps it alive.
  auto config = std::make_shared<const Model::ServerConfigData>(received);
  // Counts the first configuration only, which works because the new one is not stored until the
  // end.
  if (m_ServerConfigData == nullptr) GameUtils::IncrementTrackingEvent(Events::ListenerSetSuccess, Category::Critical);

  const bool inMaintenance = config->IsInMaintenance(ServerNowMs(GetEngine()));
  const std::int64_t maintenanceTime = config->GetMaintenanceTime();
  const bool signedIn = UserSignedIn();
  ServerDataScreens* screens = Screens();
  bool checkCountdown = true;
  // The version is tested before maintenance, so an outdated client is told to update even while
  // the servers are down.
  if (!config->IsVersionValid(ApplicationVersion())) {
    engine::StartTask(*this, VersionAndMaintenance(config));
  } else if (inMaintenance) {
    if (signedIn) {
      engine::StartTask(*this, VersionAndMaintenance(config));
    } else {
      if (screens != nullptr) screens->CloseMaintenanceCountdown();
      // The countdown was closed just above; without this the next block would close it a second
      // time.
      checkCountdown = false;
    }
  }
  if (checkCountdown && screens != nullptr) {
    // A time of 0 stands for no planned maintenance, and one under way has nothing left to count
    // down to. A planned time of 5000 that has not begun starts the countdown to 5000.
    if (maintenanceTime == 0 || inMaintenance) {
      screens->CloseMaintenanceCountdown();
    } else {
      screens->StartMaintenanceCountdown(maintenanceTime);
    }
  }
  if (screens != nullptr) screens->SetSeason(config->m_SeasonNumber);
  if (signedIn) engine::StartTask(*this, SetUp(config));
  // Stored last, after the tasks got their own share of it. From here on Setup can finish and the
  // getters answer from the new values.
  m_ServerConfigData = std::move(config);
}

void ServerDataManager::ShowUpdatePopup(const Model::ServerConfigData& config) {
  Popups* popups = FindCurrent(&ManagerSlots::popups);
  if (popups == nullptr) return;
  // Copied into the button's callback, because the press may come after this configuration has
  // been replaced.
  const std::string storeUrl = config.GetURL(UrlKey::GOOGLE_PLAY).value_or(std::string());
  popups->ShowPopupConfirmation({kWarning, "INFO/TID_NEW_VERSION_AVAILABLE", "MISC/TID_BUTTON_CLOSE", "",
                                 [storeUrl] {
                                   // Looked up at the press; without a browser the game still
                                   // quits.
                                   if (platform::Browser* browser = FindCurrent(&ManagerSlots::browser)) {
                                     browser->OpenUrl(storeUrl);
                                   }
                                   Quit();
                                 },
                                 nullptr});
}

// Takes its share of the configuration by value, so that it lives across the frames spent waiting
// for popups. Version, maintenance and sign-in are tested after that wait, since time has passed
// and the player may have signed out.
engine::Task ServerDataManager::VersionAndMaintenance(std::shared_ptr<const Model::ServerConfigData> config) {
  while (FindCurrent(&ManagerSlots::popups) == nullptr) co_await engine::NextFrame();
  if (!config->IsVersionValid(ApplicationVersion())) {
    ShowUpdatePopup(*config);
  } else if (config->IsInMaintenance(ServerNowMs(GetEngine())) && UserSignedIn()) {
    // Needs no null test: the loop ended with popups present and the task has not paused since.
    FindCurrent(&ManagerSlots::popups)
        ->ShowPopupConfirmation(
            {kWarning, "INFO/TID_SERVER_MANTEINANCE", "POPUPS/TID_BUTTON_ACCEPT", "", [] { Quit(); }, nullptr});
  }
}

// Lets the login go on only when a configuration is there and accepts this version. With an
// outdated version the update popup is shown; with no configuration yet the answer is false and
// nothing is shown.
bool ServerDataManager::HandleLogin() {
  if (m_ServerConfigData != nullptr && m_ServerConfigData->IsVersionValid(ApplicationVersion())) return true;
  if (m_ServerConfigData != nullptr) ShowUpdatePopup(*m_ServerConfigData);
  return false;
}

// Clears the item and shop state only; the server configuration and the current tournament are
// kept across a log-out.
void ServerDataManager::HandleLogOut() {
  m_ItemsInProcess.clear();
  m_ShopItemsResponse.reset();
}

// True when the configuration names a tournament other than the one held. With "t2" configured,
// holding "t1" or nothing gives true and holding "t2" gives false; with none configured it is
// false.
bool ServerDataManager::RequestTournament() const {
  if (m_ServerConfigData == nullptr || !m_ServerConfigData->m_TournamentId) return false;
  return m_CurrentTournament == nullptr || m_CurrentTournament->m_Id != m_ServerConfigData->m_TournamentId;
}

std::optional<std::string> ServerDataManager::GetURL(UrlKey key) const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->GetURL(key) : std::nullopt;
}

std::optional<std::string> ServerDataManager::GetURL(UrlKey key, const std::vector<std::string>& arguments) const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->GetURL(key, arguments) : std::nullopt;
}

// Tries the name, then the "DEFAULT" entry, then gives empty text. Callers must test for empty
// here, where the overloads above return no value.
std::string ServerDataManager::GetURL(std::string_view keyName) const {
  if (m_ServerConfigData == nullptr || !m_ServerConfigData->m_Urls) return std::string();
  const auto& urls = *m_ServerConfigData->m_Urls;
  if (const std::string* url = urls.Find(std::string(keyName))) return *url;
  const std::string* fallback = urls.Find("DEFAULT");
  return fallback != nullptr ? *fallback : std::string();
}

// Here and in GetEndOfSeason, -1 tells that no configuration has arrived.
std::int32_t ServerDataManager::GetCurrentSeason() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_SeasonNumber : -1;
}

std::int64_t ServerDataManager::GetEndOfSeason() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_SeasonEnd : -1;
}

// The three cost getters give 0 without a configuration, so a 0 alone does not show that something
// is free.
std::int32_t ServerDataManager::GetGuildCreationSoftCost() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_Costs.m_GuildCreationSoft : 0;
}

std::int32_t ServerDataManager::GetGuildImageSoftCost() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_Costs.m_GuildImageSoft : 0;
}

std::int32_t ServerDataManager::GetChangeUsernameCost() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_Costs.m_UsernameSoft : 0;
}

std::optional<std::string> ServerDataManager::GetCurrentPPVersion() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_PrivacyPolicyVersion : std::nullopt;
}

// Also false before the first configuration, so this alone cannot tell an outdated version from
// one not yet checked.
bool ServerDataManager::IsVersionValid(std::string_view version) const {
  return m_ServerConfigData != nullptr && m_ServerConfigData->IsVersionValid(version);
}

// Here and in GetActiveBattlepass, a missing configuration and one without the value both read as
// empty text.
std::string ServerDataManager::GetCurrentEULAVersion() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_EULAVersion.value_or(std::string()) : std::string();
}

std::string ServerDataManager::GetActiveBattlepass() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_BattlepassId.value_or(std::string()) : std::string();
}

}  // namespace net
