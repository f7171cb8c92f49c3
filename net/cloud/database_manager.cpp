/*
 * Listens to two cloud documents, the server configuration and the signed-in player's
 * notifications, and turns their changes into calls on the session's match, fight, notification
 * and log-out handlers. Init obtains the database client and binds the server listener; the player
 * listener is bound separately, as it needs a signed-in user. A player document first passes the
 * forced log-out check, is then compared with the stored one, and replaces it last, so the rules
 * act on the difference between two successive documents. A match newly marked as started is
 * awaited frame by frame and then launched.
 */
#include "net/cloud/database_manager.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/defs/map_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "core/utils/player_names.h"
#include "engine/core/engine.h"
#include "engine/core/json_depth.h"
#include "engine/core/while_alive.h"
#include "model/json/backend_json.h"
#include "model/json/snapshot_json.h"
#include "model/player/player_data.h"
#include "net/cloud/cloud_services.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/session/session_slots.h"
#include "net/tracking/tracking_service.h"

namespace net {

namespace {

using Category = GameUtils::TrackingEvents::Category;
using Document = Model::PlayerNotificationInstanceData;
namespace Events = GameUtils::TrackingEvents;

constexpr const char* kFriendlyMatchAchievement = "PLAY_FRIENDLY_MATCH";

std::string Text(const std::optional<std::string>& value) { return value.value_or(std::string()); }

// A match counts as present only when both its date and its id are filled in; an absent field and
// an empty one are treated alike.
bool HasMatch(const Document& document) {
  return !Text(document.m_MatchDate).empty() && !Text(document.m_MatchId).empty();
}

void LiftSoftBlock() {
  if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(false);
}

void ShowWarning(const char* textId) {
  Popups* popups = FindCurrent(&ManagerSlots::popups);
  if (popups == nullptr) return;
  popups->ShowPopupConfirmation({"POPUPS/TID_TEXT_WARNING", textId, "POPUPS/TID_TEXT_ACCEPT", "", [] {}, nullptr});
}

// Joins the messages with single spaces, so "a" and "b" become "a b". An empty list gives an empty
// string, which BindListenerServer replaces with a text of its own.
std::string Messages(const std::vector<std::string>& messages) {
  std::string joined;
  for (const std::string& message : messages) joined += (joined.empty() ? "" : " ") + message;
  return joined;
}

}  // namespace

void DatabaseManager::OnCreate() {
  SessionManagersOf(GetEngine()).database = engine::Ref<DatabaseManager>(this);
  // A tracking service assigned beforehand is kept; otherwise the one on the same object is taken.
  if (!trackingService) trackingService = GetObject().Get<TrackingService>();
}

void DatabaseManager::OnDestroyed() {
  // At shutdown the cloud client may already be gone: the registrations
  // stop by themselves.
  notification_.reset();
  m_PlayerNotificationListener.Stop();
  m_PlayerNotificationListener = {};
  m_ServerConfigListener.Stop();
  m_ServerConfigListener = {};
}

TrackingService* DatabaseManager::m_TrackingService() const {
  if (TrackingService* assigned = trackingService.Get()) return assigned;
  // One added to the manager's object after it.
  return IsCreated() ? GetObject().Get<TrackingService>() : nullptr;
}

void DatabaseManager::Track(std::string_view name, int category) {
  if (TrackingService* tracking = m_TrackingService()) tracking->IncrementEvent(name, false, Category{category});
}

engine::Task DatabaseManager::Setup() { co_await engine::NextFrame(); }

// The client has to be obtained before BindListenerServer, which gives up without one. A missing
// client is logged and tracked but does not stop the start-up: m_IsLoaded becomes true either way.
void DatabaseManager::Init() {
  databaseInitialized_ = true;
  Track(Events::RealtimeDatabaseInitialized, static_cast<int>(Category::Critical));

  ICloudDatabaseService* service = CloudServices::Database();
  m_Database = service != nullptr ? service->GetDatabase() : nullptr;
  if (m_Database != nullptr) {
    databaseClientInitialized_ = true;
    Track(Events::FirestoreInitialized, static_cast<int>(Category::Critical));
    // Set before BindListenerServer issues the first read.
    m_Database->SetPersistenceEnabled(false);
  } else {
    GameUtils::GameLog::LogError("[DatabaseManager] The document database client could not be obtained", true);
    Track(Events::FirestoreError, static_cast<int>(Category::Errors));
  }

  BindListenerServer();

  const PersistentRootLink* root = FindSessionSlot(&SessionSlots::root);
  if (root != nullptr && root->IsUserNew()) Track(Events::FirstInitialization, static_cast<int>(Category::General));
  m_IsLoaded = true;
}

// Reads the document once and attaches the listener when that read has ended, whether it succeeded
// or not. The read completes on the client's thread, so the attaching is posted to the main
// thread.
void DatabaseManager::BindListenerServer() {
  GameUtils::GameLog::Log("[BindListenerServer] First get");
  const platform::DocumentRef document =
      platform::Collection(GameUtils::GetEnvironmentKey(kServerDataCollection)).Document(kServerConfigDocument);
  Track(Events::ListenerSetCalled, static_cast<int>(Category::Critical));
  if (m_Database == nullptr) {
    // Without a client no listener can be attached; the server-data wait
    // offers its retry.
    GameUtils::GameLog::LogError("[BindListenerServer] No document database client", true);
    return;
  }
  engine::MainThread* dispatcher = &GetEngine().GetDispatcher();
  // The document is captured by value because this function has returned by the time the read
  // completes.
  const auto attach =
      engine::WhileAlive(*this, [document](DatabaseManager& manager, bool succeeded, const std::string& failure) {
        if (!succeeded) GameUtils::GameLog::LogError("[BindListenerServer] " + failure, true);
        manager.AttachServerConfigListener(document);
      });
  m_Database->Get(document).Then([dispatcher, attach](const engine::AsyncResult<platform::DocumentSnapshot>& got) {
    // The client's thread: only the hand-over happens here.
    const bool succeeded = got.Succeeded();
    // The result is reduced to a flag and a string here, so the posted closure does not depend on
    // the reference it was given.
    std::string failure = succeeded ? std::string() : Messages(got.Errors());
    if (!succeeded && failure.empty()) failure = "the read was cancelled";
    dispatcher->Post([attach, succeeded, failure] { attach(succeeded, failure); });
  });
}

void DatabaseManager::AttachServerConfigListener(const platform::DocumentRef& document) {
  GameUtils::GameLog::Log("[BindListenerServer] First get ended");
  // Binding again repeats the read but keeps the listener already attached, so the receiver does
  // not get each snapshot twice.
  if (m_ServerConfigListener) return;
  ICloudDatabaseService* service = CloudServices::Database();
  if (service == nullptr) return;
  // The callback captures nothing and looks the receiver up for each snapshot; a snapshot that
  // arrives while there is no receiver is dropped.
  m_ServerConfigListener = service->Listen(document, [](const platform::DocumentSnapshot& snapshot) {
    if (ServerConfigReceiver* receiver = FindSessionSlot(&SessionSlots::serverConfig)) {
      receiver->OnServerConfigValueChange(snapshot);
    }
  });
  Track(Events::DatabaseManager, static_cast<int>(Category::Managers));
  GameUtils::GameLog::Log("[BindListenerServer] Set listener correctly");
}

// Needs a signed-in cloud user, whose id names the document to listen to. On a failed check no
// listener is attached, and one from an earlier call is already gone by then.
void DatabaseManager::BindListenerPlayerNotification() {
  // Rebinding ends the old listener and forgets its document, so the first document of the new
  // user is not compared with one of the previous user.
  if (m_PlayerNotificationListener) HandleLogout();
  GameUtils::GameLog::Log("[DatabaseManager] Binding Listener Player");
  ICloudAuthService* auth = CloudServices::Auth();
  const std::shared_ptr<ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  ICloudDatabaseService* service = CloudServices::Database();
  if (user == nullptr || service == nullptr) {
    GameUtils::GameLog::LogError("[DatabaseManager] No signed-in cloud user to listen for", true);
    return;
  }
  const platform::DocumentRef document =
      platform::Collection(GameUtils::GetEnvironmentKey(kNotificationsCollection)).Document(user->GetUserId());
  if (!document.IsValid()) {
    GameUtils::GameLog::LogError("[DatabaseManager] The cloud user id is no valid document id", true);
    return;
  }
  m_PlayerNotificationListener =
      service->Listen(document, engine::WhileAlive(*this, &DatabaseManager::OnPlayerNotificationValueChange));
}

// The stored document is dropped even when no listener is attached. The registration is cleared
// after stopping, since its truth value is what tells whether a listener exists.
void DatabaseManager::HandleLogout() {
  notification_.reset();
  if (!m_PlayerNotificationListener) return;
  if (ICloudDatabaseService* service = CloudServices::Database()) {
    service->StopListening(m_PlayerNotificationListener);
  } else {
    m_PlayerNotificationListener.Stop();
  }
  m_PlayerNotificationListener = {};
}

// Ends the session when the document names another device or another build, or carries a ban, and
// returns true so that the caller stops handling it. A document without a device id reads as an
// empty string and so differs from a non-empty local id.
bool DatabaseManager::ForcedLogout(const Document& received) {
  const PersistentRootLink* root = FindSessionSlot(&SessionSlots::root);
  const bool otherDevice = Text(received.m_DeviceId) != GetEngine().GetDevice().deviceId;
  // Without a root link there is no build to compare with, so this check is skipped.
  const bool otherBuild = root != nullptr && Text(received.m_Build) != root->GetBuild();
  // -1 is the one value that means no ban; 0 already counts as banned.
  const bool banned = received.m_Ban != -1;
  PersistentAuthLink* auth = FindSessionSlot(&SessionSlots::auth);
  if (otherDevice || otherBuild) {
    if (auth != nullptr) auth->OnLogout();
    ShowWarning("INFO/TID_ACC_ACCESS_DETECTED");
  }
  if (banned) {
    if (auth != nullptr) auth->OnLogout();
    ShowWarning("ERROR/TID_USER_BANNED");
  }
  if (!otherDevice && !otherBuild && !banned) return false;
  // The log-out has ended this session: nothing of the document is kept or
  // acted on, so the next log-in starts from its own first document.
  HandleLogout();
  return true;
}

// Handles one snapshot in a fixed order: checks that it can be read, forced log-out, comparison
// with the stored document, queue and match rules, fight events, notifications, and storing. A
// document that cannot be read leaves the stored one as it was, so the next readable one is
// compared with the last good one.
void DatabaseManager::OnPlayerNotificationValueChange(const platform::DocumentSnapshot& snapshot) {
  GameUtils::GameLog::Log("PlayerNotificationData: callback received document snapshot. Pending=" +
                          std::string(snapshot.Metadata().hasPendingWrites ? "True" : "False") +
                          " IsFromCache=" + std::string(snapshot.Metadata().isFromCache ? "True" : "False"));
  if (!snapshot.Exists()) {
    GameUtils::GameLog::LogError("Error: snapshot does not exists", true);
    return;
  }
  // Written out for the reader only once it is known to nest safely.
  if (!engine::JsonWithinDepth(snapshot.Data())) {
    GameUtils::GameLog::LogError("[DatabaseManager] The player notification document does not convert: it is " +
                                     engine::JsonTextFaultText(engine::JsonTextFault::TooDeep),
                                 true);
    return;
  }
  Model::Json::ReadResult<Document> read = Model::Json::ReadSnapshot<Document>(snapshot);
  if (!read.value) {
    GameUtils::GameLog::LogError("[DatabaseManager] The player notification document does not convert: " + read.error,
                                 true);
    return;
  }
  const Document& received = *read.value;

  // Comes before the comparison below, so a document equal to the stored one can still end the
  // session.
  if (ForcedLogout(received)) return;

  // This copy of the shared pointer keeps the previous document alive for the whole function, even
  // if a handler called below resets notification_.
  const std::shared_ptr<const Document> stored = notification_;
  if (stored != nullptr && stored->Equals(received)) return;

  // The first document after binding has nothing to be compared with, so it triggers no queue or
  // match change.
  if (stored != nullptr) QueueAndMatchRules(*stored, received);

  FightLink* fight = FindSessionSlot(&SessionSlots::fight);
  const bool inMatch = fight != nullptr && !Text(received.m_MatchId).empty();
  // A round counts as new only against a stored document: going from round 3 to 4 fetches the
  // actions, while a first document that already says 4 does not.
  if (inMatch && stored != nullptr && received.m_LastRound > stored->m_LastRound) {
    GameUtils::GameLog::Log("GameManager alerted! New round");
    disconnectionTime_ = received.m_DisconnectionTime;
    if (BackendManager* backend = CurrentBackendManager()) backend->GetRoundActions(kMatchTries);
  }
  // Unlike the round check this needs no stored document, so a surrender is also reported from the
  // first one.
  if (inMatch && received.m_SurrenderIdx != 0) {
    GameUtils::GameLog::Log("GameManager alerted! Opponent left the match");
    fight->SurrenderTookPlace(received.m_SurrenderIdx, false);
  }

  if (PlayerNotificationsReceiver* notifications = FindSessionSlot(&SessionSlots::notifications)) {
    // The first document fills the receiver through Initialize; later ones go through
    // AddNotification.
    if (stored != nullptr) {
      notifications->AddNotification(received.m_Notifications);
    } else {
      notifications->Initialize(received.m_Notifications);
    }
  }

  // The handlers above may have ended the fight.
  fight = FindSessionSlot(&SessionSlots::fight);
  // The time of the emote tells a new one from a repeat: if it was 100 and still is 100, some
  // other field changed and the emote is not shown again. A time of 0 means there is none.
  if (fight != nullptr && stored != nullptr && received.m_LastReceivedEmoteTime != stored->m_LastReceivedEmoteTime &&
      received.m_LastReceivedEmoteTime != 0 && received.m_EmoteId) {
    fight->OnEnemyEmoteReceived(*received.m_EmoteId);
  }

  // Stored last because the rules above need the previous document. The move empties what received
  // refers to, so received must not be read after this line.
  notification_ = std::make_shared<const Document>(std::move(*read.value));
}

// Compares the stored document with the new one and moves the queue and the match along. An id
// going from empty to "m7" fetches the match, a change to started launches it, and a queue id
// dropping to 0 without a match ends the queue. One document may trigger several of these.
void DatabaseManager::QueueAndMatchRules(const Document& stored, const Document& received) {
  MatchLink* match = FindSessionSlot(&SessionSlots::match);
  if (match == nullptr) return;
  const bool fightRuns = FindSessionSlot(&SessionSlots::fight) != nullptr;
  const bool matchIdChanged = Text(stored.m_MatchId) != Text(received.m_MatchId);

  if (!HasMatch(received)) {
    // Covers a match withdrawn before it began, such as an id going from "m7" to empty. A started
    // match or a running fight is left alone.
    if (matchIdChanged && !stored.IsMatchStarted() && !fightRuns) match->QueueCancelled();
  } else {
    if (matchIdChanged) {
      // The type must be read before it is reset to UNDEFINED below, or the PVP events would not
      // be tracked.
      if (match->GetSimulationType() == Raid::SimulationType::PVP) {
        Track(Events::PvPFound, static_cast<int>(Category::Match));
        Track(Events::PvPQueue, static_cast<int>(Category::Match));
      }
      match->SetSimulationType(Raid::SimulationType::UNDEFINED);
      match->GetMatch(Text(received.m_MatchDate), Text(received.m_MatchId), kMatchTries);
    }
    // Only the change from not started to started counts, so later documents of the same match do
    // not launch it again.
    if (stored.IsMatchStarted() != received.IsMatchStarted() && received.IsMatchStarted()) {
      GameUtils::GameLog::Log("Listener is case 2");
      disconnectionTime_ = received.m_DisconnectionTime;
      // GetMatch may have been called just above for this very id, so the start goes through a
      // task that waits until the match is held.
      engine::StartTask(*this, WaitForMatchAndStart(Text(received.m_MatchId)));
    }
  }

  // The player has left the queue without a match, for example with a queue id going from 5 to 0.
  if (stored.m_QueueId != received.m_QueueId && !HasMatch(received) && received.m_QueueId == 0) {
    if (match->GetSimulationType() == Raid::SimulationType::PVP) {
      // IsCancelling tells a queue the player cancelled from one that ran out of time.
      Track(match->IsCancelling() ? Events::PvPCancel : Events::PvPMaxTime, static_cast<int>(Category::Match));
      Track(Events::PvPQueue, static_cast<int>(Category::Match));
    }
    match->SetSimulationType(Raid::SimulationType::UNDEFINED);
    match->QueueCancelled();
  }
}

// Checks once per frame until the match link holds this match, then starts it. The id is taken by
// value because a reference to the caller's temporary would dangle after the first suspension.
engine::Task DatabaseManager::WaitForMatchAndStart(std::string matchId) {
  for (;;) {
    MatchLink* match = FindSessionSlot(&SessionSlots::match);
    if (match == nullptr) co_return;
    if (match->GetMatchId() == matchId) {
      StartNotifiedMatch();
      co_return;
    }
    // A match the manager will never hold: the document keeps marking it
    // started, but waiting on would poll every frame for good.
    if (match->GaveUpOn(matchId)) {
      GameUtils::GameLog::Log("The notified match " + matchId + " was not kept: it does not start");
      co_return;
    }
    co_await engine::NextFrame();
    // The document moved on (withdrawn, or another match whose own start
    // is waited for by its own task). It is the stored one from here on.
    if (notification_ == nullptr || Text(notification_->m_MatchId) != matchId) co_return;
  }
}

// Closes the open confirmation, applies what the match type costs or triggers, loads the map and
// reports the start. Expects the match link to hold the notified match already, which
// WaitForMatchAndStart checks.
void DatabaseManager::StartNotifiedMatch() {
  MatchLink* match = FindSessionSlot(&SessionSlots::match);
  if (match == nullptr) return;
  LiftSoftBlock();
  if (Popups* popups = FindCurrent(&ManagerSlots::popups)) popups->ClosePopupConfirmation();

  const Raid::MatchData* data = match->GetMatchData();
  const Raid::SimConfig* config = data != nullptr && data->m_SimConfig ? &*data->m_SimConfig : nullptr;
  // Read from the match's own config because QueueAndMatchRules resets the link's simulation type
  // when the match id changes. Missing match data or config gives UNDEFINED, for which the switch
  // does nothing.
  const Raid::SimulationType type = config != nullptr ? config->m_SimulationType : Raid::SimulationType::UNDEFINED;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  PersistentRootLink* root = FindSessionSlot(&SessionSlots::root);
  switch (type) {
    case Raid::SimulationType::RAID_PVE:
      // The check keeps the count from going below zero: 1 becomes 0, and 0 stays 0.
      if (player != nullptr && player->m_RaidTickets >= 1) --player->m_RaidTickets;
      break;
    case Raid::SimulationType::FRIENDLY_PVP:
      if (root != nullptr) root->EarnAchievement(kFriendlyMatchAchievement);
      break;
    case Raid::SimulationType::PVP:
      // No null check on data is needed: type can be PVP only if a config was found, and the
      // config comes from data.
      if (player != nullptr && !data->m_AgainstPlayer) --player->m_DailyBotMatches;
      if (AudioPlayback* audio = FindCurrent(&ManagerSlots::audio)) audio->PlaySound(SoundId::MATCH_FOUND);
      if (root != nullptr) root->StopMenuSong();
      break;
    default:
      break;
  }

  const std::string mapId = config != nullptr ? Text(config->m_MapId) : std::string();
  // A map that cannot be looked up or loaded is logged instead of ending the function, so the
  // input block is still lifted and the cancelling flag still cleared.
  try {
    match->LoadGameplay(GameDataLookup().GetMapById(mapId));
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("[DatabaseManager] The match's map " + mapId + " is not loaded: " + error.what(),
                                 true);
  }

  LiftSoftBlock();
  match->SetCancelling(false);
  if (TrackingService* tracking = m_TrackingService()) tracking->SendMatchStartEvent(type, match->GetMatchId());
}

}  // namespace net
