// The session's own calls to the game backend: the player data, the private
// account data, the legal acceptance and the tournament player.
#include <memory>
#include <string>

#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "net/endpoints/session_bodies.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_slots.h"
#include "net/tracking/analytics_events.h"
#include "net/tracking/tracking_service.h"

namespace net {

namespace {

using PlayerDataReply = Model::VornResponse<Model::GetPlayerDataResponse, Model::GetPlayerDataResponse>;
// These must match the headers RequestPlayerData sets. One missing here would stay a default and
// go out with later requests.
constexpr const char* kFetchHeaders[] = {"DeviceId", "OS", "Language"};

// "5/3/2026 at 9:7": the local date and time, no leading zeros.
std::string SuspensionEnd(std::int64_t banSeconds) {
  // The ban is in seconds and TolkDate is given milliseconds: 1767604020 becomes 1767604020000.
  // Hour 9 and minute 7 are printed as "9:7".
  const TolkDate date(banSeconds * 1000, true);
  return std::to_string(date.m_Day) + "/" + std::to_string(date.m_Month) + "/" + std::to_string(date.m_Year) + " at " +
         std::to_string(date.m_Hour) + ":" + std::to_string(date.m_Minute);
}

// A ban of zero, or an answer without an error part, means an account locked with no end to show.
// Another value is taken as the end of a suspension and added to the text.
std::string BanText(const PlayerDataReply& answer) {
  const std::int64_t ban = answer.error ? answer.error->m_Ban : 0;
  if (ban == 0) return GameUtils::GetTranslation("POPUPS/TID_ACCOUNT_LOCKED");
  return GameUtils::GetTranslation("POPUPS/TID_ACCOUNT_SUSPENDED") + " " + SuspensionEnd(ban) + ".";
}

// Waits while the call record is processing.
struct CallRecord {
  // Starts true, so the task keeps waiting until one of the two callbacks clears it.
  bool processing = true;
};

// One exchange whose successful payload the manager keeps in `field`: the
// callback gets the answer's code (INTERNAL_ERROR without an answer) and the
// task ends once it has run. `send` starts the request with the two
// callbacks.
template <class Payload, class Send>
engine::Task StoreAnswer(BackendManager* owner, std::shared_ptr<Payload> BackendManager::*field,
                         BackendManager::CodeCallback callback, Send send) {
  // Shared by the task and both callbacks, so whichever lasts longest still finds it, even if the
  // task is dropped before the answer comes.
  auto record = std::make_shared<CallRecord>();
  // The answer may arrive after the manager is gone. Nothing is stored then, but the callback
  // still runs and the wait still ends.
  engine::Ref<BackendManager> self(owner);
  send(
      [self, record, callback, field](const Model::VornResponse<Payload>* answer) {
        const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        BackendManager* manager = self.Get();
        // Only a success that carries a payload changes the field. After a refusal the manager
        // keeps what it had before.
        if (manager != nullptr && code == BackendResponseCode::SUCCESS && answer->payload) {
          // A new object takes the field's place, so holders of the old pointer keep unchanged
          // data.
          manager->*field = std::make_shared<Payload>(*answer->payload);
        }
        // The callback runs before the flag is cleared, so code waiting for the task finds the
        // callback's work done.
        if (callback) callback(code);
        record->processing = false;
      },
      [record, callback](BackendResponseCode code) {
        // Here no reply could be read, and the code comes from the REST client itself.
        if (callback) callback(code);
        record->processing = false;
      });
  while (record->processing) co_await engine::NextFrame();
}

}  // namespace

// Sets the three headers, starts the request and removes them again before returning; the result
// comes later through the callback. A usable record is stored before the callback runs, so the
// callback can already read it. If the manager is gone by then, the reply handler is skipped.
void BackendManager::RequestPlayerData(CodeTextCallback callback) {
  engine::Engine& engine = GetEngine();
  RestClientHelper::SetDefaultHeader("DeviceId", engine.GetDevice().deviceId);
  RestClientHelper::SetDefaultHeader("OS", engine.GetDevice().operatingSystem);
  RestClientHelper::SetDefaultHeader("Language", engine.Facility<core::TextTable>().Table().CurrentLanguageCode());
  GameUtils::IncrementTrackingEvent(GameUtils::TrackingEvents::UserDataGetTry,
                                    GameUtils::TrackingEvents::Category::General);
  RestClientHelper::Get<PlayerDataReply>(
      "GetPlayerData",
      engine::WhileAlive(
          *this,
          [callback](BackendManager& manager, const PlayerDataReply* answer) {
            const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
            // All three parts are needed. A success without a payload or without a record falls
            // through to the failure path below.
            if (code == BackendResponseCode::SUCCESS && answer->payload && answer->payload->m_Playerdata) {
              if (PersistentAuthLink* auth = FindSessionSlot(&SessionSlots::auth)) auth->ResetSession();
              GameUtils::IncrementTrackingEvent(GameUtils::TrackingEvents::UserDataGetSuccess,
                                                GameUtils::TrackingEvents::Category::General);
              // Local state is kept because a fetch can replace a record already in use. On the
              // first fetch there is no old record and the flag changes nothing.
              auto player =
                  manager.SetPlayerData(std::make_shared<Model::PlayerData>(*answer->payload->m_Playerdata), true);
              // The returned pointer is the record just stored, so it is not null here.
              AnalyticsEvents::SendGameEntered(player->GetPlayerId());
              if (callback) {
                // Missing data is not a failure: the record is already stored, and the code tells
                // the caller to ask the player for the rest.
                callback(
                    answer->payload->m_MissingData ? BackendResponseCode::REQUEST_DATA : BackendResponseCode::SUCCESS,
                    std::string());
              }
              return;
            }
            GameUtils::GameLog::LogError("Failed receiving PlayerData", true);
            // A success that gets this far had no record in it. It is turned into INTERNAL_ERROR,
            // or the caller would go on without a player.
            const BackendResponseCode failed =
                code == BackendResponseCode::SUCCESS ? BackendResponseCode::INTERNAL_ERROR : code;
            // Only the reply carries the ban's end, so a ban gets its own text and other codes get
            // the common one.
            const std::string text = failed == BackendResponseCode::USER_BANNED && answer != nullptr
                                         ? BanText(*answer)
                                         : GameUtils::GetErrorText(failed);
            if (callback) callback(failed, text);
          }),
      [callback](BackendResponseCode code) {
        // Without a reply there is no ban or error part to read, so one general text serves
        // whatever the code is.
        if (callback) callback(code, GameUtils::GetTranslation("LOGIN/TID_TEXT_RETRIEVE_USER_ERROR"));
      });
  // They travel with this request only.
  for (const char* header : kFetchHeaders) RestClientHelper::RemoveDefaultHeader(header);
}

// StoreAnswer does the waiting and storing; this only names the field and the request. The fetched
// data replaces what InitializePrivateData or an earlier fetch left.
engine::Task BackendManager::RequestPlayerPrivate(CodeCallback callback) {
  return StoreAnswer<Model::GetUserResponse>(this, &BackendManager::m_PrivateData, std::move(callback),
                                             [](auto success, auto failure) {
                                               RestClientHelper::Get<Model::VornResponse<Model::GetUserResponse>>(
                                                   "users/self", std::move(success), std::move(failure));
                                             });
}

// The reply to the update is the user data in the same form as a fetch, so it goes into the same
// field and no second request is needed.
engine::Task BackendManager::UpdatePlayerPrivate(CodeCallback callback, Model::UpdateUserRequest request) {
  return StoreAnswer<Model::GetUserResponse>(this, &BackendManager::m_PrivateData, std::move(callback),
                                             [request = std::move(request)](auto success, auto failure) {
                                               // The body was moved into the closure, so it does
                                               // not depend on the caller's object.
                                               RestClientHelper::Put<Model::VornResponse<Model::GetUserResponse>>(
                                                   "users/self", request, std::move(success), std::move(failure));
                                             });
}

// The result goes to m_TournamentPlayer, which stays as it was if the request fails and is dropped
// at log-out.
engine::Task BackendManager::RequestTournamentPlayer(CodeCallback callback) {
  return StoreAnswer<Model::TournamentPlayer>(
      this, &BackendManager::m_TournamentPlayer, std::move(callback), [](auto success, auto failure) {
        RestClientHelper::Get<Model::VornResponse<Model::TournamentPlayer>>("tournaments/current/players/self",
                                                                            std::move(success), std::move(failure));
      });
}

// Waits in the same way as StoreAnswer but has its own callbacks, since the reply has no payload
// to keep and the caller also gets a text.
engine::Task BackendManager::AcceptLegal(CodeTextCallback callback, bool licenceAccepted, bool privacyPolicyAccepted) {
  auto record = std::make_shared<CallRecord>();
  AcceptLegalRequest request;
  request.eulaAccepted = licenceAccepted;
  request.privacyPolicyAccepted = privacyPolicyAccepted;
  engine::Ref<BackendManager> self(this);
  RestClientHelper::Put<Model::VornResponse<>>(
      "users/self/legal", request,
      [self, record, callback, licenceAccepted](const Model::VornResponse<>* answer) {
        const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        if (code == BackendResponseCode::SUCCESS) {
          BackendManager* manager = self.Get();
          const ServerDataView* serverData = FindCurrent(&ManagerSlots::serverData);
          // The version is noted only when the licence itself was accepted; accepting just the
          // privacy policy leaves it alone. Without a manager, a record or server data the step is
          // skipped, and the caller still gets the success.
          if (licenceAccepted && manager != nullptr && manager->m_Player != nullptr && serverData != nullptr) {
            // Written into the loaded record in place, so its readers see the new version without
            // another fetch.
            manager->m_Player->m_EULAVersion = serverData->GetCurrentEULAVersion();
          }
          if (callback) callback(BackendResponseCode::SUCCESS, std::string());
        } else if (callback) {
          callback(code, GameUtils::GetTranslation("INFO/TID_INFO_EULA_ERROR_ACCEPT"));
        }
        // Reached after success and refusal alike, with or without a callback; otherwise the task
        // would wait for ever.
        record->processing = false;
      },
      [record, callback](BackendResponseCode code) {
        if (callback) callback(code, GameUtils::GetTranslation("INFO/TID_INFO_EULA_ERROR_ACCEPT"));
        record->processing = false;
      });
  while (record->processing) co_await engine::NextFrame();
}

}  // namespace net
