// The match manager's online queues: the arena, event and friendly search
// with its pokes of the matchmaker, and the raid queues.
#include <string>

#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/matchmaking/search_popups.h"
#include "model/fight/match_models.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "model/player/selection_request.h"
#include "model/replies/vorn_response.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/session_access.h"
#include "shell/input/input_manager.h"
#include "shell/root/popups_control.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using Raid::SimulationType;
using QueueReply = Model::VornResponse<Model::QueueResponse>;

// A type without a name gives "UNDEFINED" instead of failing, so the result can always go into a
// path or a journal line.
std::string TypeName(SimulationType type) { return std::string(Model::Json::EnumName(type).value_or("UNDEFINED")); }

void BlockInput(const MatchManagerServices& services, bool block) {
  if (shell::InputManager* input = ui::kit::Seated(services.m_Input)) input->BlockInput(block);
}

void EnablePlayButton(const MatchManagerServices& services) {
  if (fight::HeroPicker* picker = ui::kit::Seated(services.m_HeroPicker)) picker->EnablePlayButton(true);
}

}  // namespace

// The results go out through references that are written after the wait, so they must live until
// the task ends. Both callers await it with locals of their own coroutine, which keeps them alive.
engine::Task MatchManager::QueueRequest(SimulationType type, BackendResponseCode& code, std::string& idOut,
                                        Model::UntypedJson& error) {
  BlockInput(*this, true);
  const std::string path =
      type == SimulationType::UNDEFINED ? std::string("matches/queue/cancel") : "matches/queue/" + TypeName(type);
  // Cleared before the wait, so a value left in the caller's variable is not taken for the answer.
  code = BackendResponseCode::UNDEFINED;
  auto call = net::RestClientHelper::Post<QueueReply>(path, nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  // An empty answer is taken as queued.
  code = reply.emptyAnswer ? BackendResponseCode::SUCCESS : reply.code;
  // `idOut` is written only when the payload carries an id; otherwise it keeps what the caller put
  // there, an empty string for both queues.
  if (const auto* payload = reply.Payload(); payload != nullptr && payload->id) idOut = *payload->id;
  if (reply.envelope != nullptr) error = reply.envelope->error;
  // Reached for success and error codes alike, so the callers deal with the result with input
  // already released.
  BlockInput(*this, false);
}

void MatchManager::ShowQueueError(const char* titleId, BackendResponseCode code) {
  if (shell::PopupsControl* popups = ui::kit::Seated(m_Prompts)) {
    // The text is already translated; the confirmation shows it as given.
    popups->ShowConfirmation(
        {titleId, GameUtils::GetTranslation("INFO/TID_SOMETHING_OCURRED") + " " + GameUtils::GetErrorText(code),
         "MISC/TID_BUTTON_CLOSE", "", nullptr, nullptr},
        false);
  }
}

// Sends the queue or cancel request, then takes one branch by the answer's code: penalty,
// selection error, other error, or success. The failing branches each clear m_IsCancelling, tell
// the player and return; only a successful search goes on to the popup.
engine::Task MatchManager::FindMatch(SimulationType type) {
  if (type == SimulationType::RAID_PVE || type == SimulationType::ENDLESS_PVE) {
    GameUtils::GameLog::LogError("FindMatch can only be done for PVP or UNDEFINED (cancels the PVP queue)", true);
    co_return;
  }
  // Set before the request so that IsCancelling already answers true while the cancel is under
  // way. A successful cancel leaves it set; the failing branches below take it back.
  if (type == SimulationType::UNDEFINED) m_IsCancelling = true;
  m_Penalized = false;
  GetEngine().GetJournal().Info(kChannel,
                                type == SimulationType::UNDEFINED ? "queue cancel" : "queue " + TypeName(type));
  BackendResponseCode code = BackendResponseCode::UNDEFINED;
  std::string queueId;
  Model::UntypedJson error;
  co_await QueueRequest(type, code, queueId, error);
  SetLoadingScreenActive(false);

  if (code == BackendResponseCode::PENALIZED) {
    m_IsCancelling = false;
    const auto read = error.ReadAs<Model::QueueErrorResponse>();
    // An error body that cannot be read still shows the penalty popup, with 0 as its end time.
    const std::int64_t until = read.value ? read.value->penaltyTime : 0;
    GetEngine().GetJournal().Info(kChannel, "queue penalized", {{"until", std::to_string(until)}});
    fight::ShowPopupPenalized(ui::kit::Seated(m_Popups), until);
    // The answer may arrive after the menus have gone, so the button is only touched while their
    // scene is loaded.
    if (GameUtils::IsMenusSceneLoaded()) EnablePlayButton(*this);
    m_Penalized = true;
    co_return;
  }
  if (code == BackendResponseCode::SELECTION_ERROR) {
    m_IsCancelling = false;
    // The server's correction is applied first, when it can be read; the pending selection request
    // is reset in either case, so that the refused selection does not linger.
    if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
      const auto read = error.ReadAs<Model::SelectionErrorResponse>();
      if (read.value) player->ApplySelectionError(*read.value);
      player->ResetSelectionRequest();
    }
    if (fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker)) {
      picker->CloseCharacterSelection();
      picker->EnablePlayButton(true);
    }
    ShowQueueError("POPUPS/TID_TEXT_WARNING", code);
    co_return;
  }
  if (code != BackendResponseCode::SUCCESS) {
    m_IsCancelling = false;
    ShowQueueError("POPUPS/TID_TEXT_ERROR", code);
    if (GameUtils::IsMenusSceneLoaded()) EnablePlayButton(*this);
    co_return;
  }
  // A confirmed cancel ends here and leaves m_FindMatchPopup alone, as the popup waits for the
  // backend's own notice.
  if (type == SimulationType::UNDEFINED) {
    m_LastQueueType = SimulationType::UNDEFINED;
    co_return;
  }
  m_LastQueueType = type;
  // Only these three types have a searching popup. Another type is remembered as the last queue,
  // but does not change m_SimulationType.
  if (type != SimulationType::PVP && type != SimulationType::FRIENDLY_PVP && type != SimulationType::TOURNAMENT) {
    co_return;
  }
  m_SimulationType = type;
  GetEngine().GetJournal().Info(
      kChannel, "searching", {{"type", TypeName(type)}, {"code", type == SimulationType::FRIENDLY_PVP ? queueId : ""}});
  if (m_FindMatchPopup.Get() != nullptr) {
    GameUtils::GameLog::LogError("Opening the Queue popup when it's already open", true);
  }
  // Only a friendly match passes the answer's id on, as the code to show for the friend; other
  // searches get an empty string.
  ShowSearch(type, type == SimulationType::FRIENDLY_PVP ? queueId : std::string());
}

void MatchManager::FindMatchHelper(SimulationType type) { engine::StartTask(*this, FindMatch(type)); }

// Shared by the weekly and the endless raid. There is no searching popup: success puts up the
// loading screen and the match itself arrives separately.
engine::Task MatchManager::RaidQueue(SimulationType type) {
  GetEngine().GetJournal().Info(kChannel, "queue " + TypeName(type));
  BackendResponseCode code = BackendResponseCode::UNDEFINED;
  std::string queueId;
  Model::UntypedJson error;
  // Taken before the wait, since a fetch may fail while the request is still running.
  const int failedFetches = m_FailedFetches;
  co_await QueueRequest(type, code, queueId, error);
  if (code == BackendResponseCode::SUCCESS) {
    m_LastQueueType = type;
    // An unchanged count means no fetch failed meanwhile. If it was 0 before the request and is 1
    // now, an error popup may be showing, and raising the screen would cover it.
    if (m_FailedFetches == failedFetches) SetLoadingScreenActive(true);
    if (type == SimulationType::RAID_PVE) {
      if (fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker)) picker->CloseCharacterSelection();
    }
    co_return;
  }
  if (code == BackendResponseCode::SELECTION_ERROR) {
    if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
      const auto read = error.ReadAs<Model::SelectionErrorResponse>();
      if (read.value) player->ApplySelectionError(*read.value);
      // Only the endless raid resets the selection request here; a weekly raid applies the
      // correction and leaves the request as it is.
      if (type == SimulationType::ENDLESS_PVE) player->ResetSelectionRequest();
    }
  }
  // Any code but SUCCESS ends up here, a selection error included, after its correction has been
  // applied.
  ShowQueueError("POPUPS/TID_TEXT_WARNING", code);
  if (type == SimulationType::RAID_PVE) EnablePlayButton(*this);
}

// Returns at once; the request runs on as a task of the manager. EndlessRaid below instead
// finishes with its queue request, so its caller can await the answer.
void MatchManager::WeeklyRaid() { engine::StartTask(*this, RaidQueue(SimulationType::RAID_PVE)); }

engine::Task MatchManager::EndlessRaid() { co_await RaidQueue(SimulationType::ENDLESS_PVE); }

namespace {

// A friendly match's code goes into the request's path: only letters,
// digits, '-' and '_', and not too long, so the player's text can never
// name another route.
constexpr std::size_t kMostCodeCharacters = 32;

// Shows the error's text alone, without the general sentence that ShowQueueError puts in front of
// it.
void ShowJoinError(const MatchManagerServices& services, BackendResponseCode code) {
  if (shell::PopupsControl* popups = ui::kit::Seated(services.m_Prompts)) {
    popups->ShowConfirmation(
        {"POPUPS/TID_TEXT_WARNING", GameUtils::GetErrorText(code), "MISC/TID_BUTTON_CLOSE", "", nullptr, nullptr},
        false);
  }
}

// Accepts 1 to 32 characters: "AB-12_c" passes, while "a/b" fails on its slash and a text of 33
// letters on its length.
bool IsMatchCode(const std::string& code) {
  if (code.empty() || code.size() > kMostCodeCharacters) return false;
  for (const char c : code) {
    // The ranges are spelled out so that the result does not depend on the locale. An accented
    // letter in UTF-8 is refused, as its bytes lie outside all of them.
    const bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

// The code is taken by value because the coroutine may outlive the caller's string.
engine::Task MatchManager::FriendlyPVP(std::string code) {
  // The code is the player's own input: journalled by its length only.
  GetEngine().GetJournal().Info(kChannel, "friendly match", {{"codeLength", std::to_string(code.size())}});
  // A code no match can have finds no match: nothing is sent.
  if (!IsMatchCode(code)) {
    // Answers with the same error a code unknown to the backend would get. Input has not been
    // blocked yet, so there is nothing to release.
    ShowJoinError(*this, BackendResponseCode::MATCH_NOT_FOUND);
    co_return;
  }
  // From here each way out except success has to release input; a new early return must do so as
  // well.
  BlockInput(*this, true);
  BackendResponseCode answer = BackendResponseCode::UNDEFINED;
  Model::UntypedJson error;
  auto call = net::RestClientHelper::Post<Model::VornResponse<>>("matches/FRIENDLY_PVP/join/" + code, nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  // An empty answer is taken as joined.
  answer = reply.emptyAnswer ? BackendResponseCode::SUCCESS : reply.code;
  if (reply.envelope != nullptr) error = reply.envelope->error;
  // Joined: the match comes through the notification document, whose start
  // lets input go.
  if (answer == BackendResponseCode::SUCCESS) co_return;
  // Besides correcting the player's selection, this case closes the hero selection, then joins the
  // common error path below.
  if (answer == BackendResponseCode::SELECTION_ERROR) {
    if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
      const auto read = error.ReadAs<Model::SelectionErrorResponse>();
      if (read.value) player->ApplySelectionError(*read.value);
      player->ResetSelectionRequest();
    }
    if (fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker)) picker->CloseCharacterSelection();
  }
  ShowJoinError(*this, answer);
  // The counterpart of the block above for a failed join: the player stays in the menus and needs
  // input and the play button to try again.
  BlockInput(*this, false);
  EnablePlayButton(*this);
}

}  // namespace fight
