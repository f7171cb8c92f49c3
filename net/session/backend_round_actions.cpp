// The two halves of the round-actions exchange of an online fight.
#include <string>

#include "core/errors/gameplay_server_error.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "engine/core/while_alive.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/session_slots.h"

namespace net {

namespace {

// One path for both halves: a POST sends the player's actions and a GET fetches the round.
constexpr const char* kActionsPath = "matches/current/actions";

// Null when no fight is registered. It is looked up again in each callback, since the fight may
// have ended while the request was under way.
FightLink* Fight() { return FindSessionSlot(&SessionSlots::fight); }

void LiftSoftBlock() {
  if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(false);
}

void CloseReconnecting() {
  if (Popups* popups = FindCurrent(&ManagerSlots::popups)) popups->CloseReconnecting();
}

}  // namespace

// Marks the post as under way, sends it, and on failure hands the error policy a retry that calls
// this method again with one try less: a call with 3 left retries with 2.
void BackendManager::PostPlayerInputs(const Model::AddRoundInputRequest& request, int triesLeft) {
  if (FightLink* fight = Fight()) fight->SetSendingActions(true);
  // The retry holds its own copy of the request, because the caller's reference may be gone by
  // then. It is bound to the manager's life.
  auto retry = engine::WhileAlive(
      *this, [request, triesLeft](BackendManager& backend) { backend.PostPlayerInputs(request, triesLeft - 1); });
  RestClientHelper::Post<Model::VornResponse<>>(
      kActionsPath, request,
      [retry, triesLeft](const Model::VornResponse<>* answer) {
        // Any reply, even a refusal, lifts the block and ends the sending state before the code is
        // looked at.
        LiftSoftBlock();
        if (FightLink* fight = Fight()) fight->SetSendingActions(false);
        const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        if (code == BackendResponseCode::SUCCESS) {
          CloseReconnecting();
        } else {
          // The count passed on is the one this call began with; the retry does the subtraction.
          GameUtils::HandleGameplayServerError(code, retry, triesLeft);
        }
      },
      [retry, triesLeft](BackendResponseCode code) {
        // The post is no longer in flight: a match check asked for now is
        // sent instead of waiting for a post that will never end.
        if (FightLink* fight = Fight()) fight->SetSendingActions(false);
        GameUtils::GameLog::LogError("PostRoundActions: Failed sending the player actions", true);
        GameUtils::HandleGameplayServerError(code, retry, triesLeft);
      });
}

// The fetching half, with the same counting of tries as the post. The fight gets the round only
// from a success that carries one.
void BackendManager::GetRoundActions(int retriesLeft) {
  if (FightLink* fight = Fight()) fight->SetAskingServerForRoundActions(true);
  auto retry =
      engine::WhileAlive(*this, [retriesLeft](BackendManager& backend) { backend.GetRoundActions(retriesLeft - 1); });
  RestClientHelper::Get<Model::VornResponse<Model::RoundActionResponse>>(
      kActionsPath,
      [retry, retriesLeft](const Model::VornResponse<Model::RoundActionResponse>* answer) {
        BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        // A success without the round cannot be applied: it counts as an
        // error of the server.
        if (code == BackendResponseCode::SUCCESS && !answer->payload) code = BackendResponseCode::INTERNAL_ERROR;
        if (code != BackendResponseCode::SUCCESS) {
          // Input stays blocked and the reconnecting popup is left alone here, since the round is
          // still missing and a retry may follow.
          GameUtils::HandleGameplayServerError(code, retry, retriesLeft);
          return;
        }
        // The block and the popup go before the fight is given the round, so whatever the fight
        // does with them in response is not undone here.
        LiftSoftBlock();
        CloseReconnecting();
        if (FightLink* fight = Fight()) fight->OnServerMatchResponseReceived(*answer->payload);
      },
      [retry, retriesLeft](BackendResponseCode code) {
        GameUtils::HandleGameplayServerError(code, retry, retriesLeft);
      });
}

}  // namespace net
