/*
 * Sends the current match's requests and turns each outcome into changes to the popups, the input
 * block and the fight client. Surrender, check and rewards share one pattern: an answer runs the
 * success callback whatever its code, while a failure goes to
 * `GameUtils::HandleGameplayServerError` with a closure that calls the same method with one retry
 * fewer. The tournament task instead waits on a flag that its callbacks clear. Slots are looked up
 * at the moment of use, since a reply can arrive after they have gone.
 */
#include "net/endpoints/matches_api.h"

#include <memory>
#include <utility>

#include "core/errors/gameplay_server_error.h"
#include "core/slots/manager_slots.h"
#include "net/rest/rest_client_helper.h"
#include "net/slots/net_slots.h"

namespace net {

namespace {

using Plain = Model::VornResponse<>;

void CloseReconnectingAndUnblock() {
  if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(false);
  if (Popups* popups = FindCurrent(&ManagerSlots::popups)) popups->CloseReconnecting();
}

void CloseBothPopupsAndUnblock() {
  if (Popups* popups = FindCurrent(&ManagerSlots::popups)) {
    popups->CloseReconnecting();
    popups->ForceCloseGameplayServerError();
  }
  if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(false);
}

// Null when there are no current net slots or no fight client in them; callers must test the
// result.
FightClientState* FightClient() {
  NetSlots* slots = CurrentNetSlots();
  return slots != nullptr ? slots->fightClient.Get() : nullptr;
}

void RepeatCheckSilently(int retriesLeft) {
  if (FightClientState* fight = FightClient()) fight->RepeatCheckMatchSilent(retriesLeft);
}

}  // namespace

void MatchesApi::SendEmote(const Model::EmoteRequest& request) {
  RestClientHelper::Post<Plain>("matches/current/emotes", request, nullptr, nullptr);
}

// The reply is not looked at, so an empty answer or a refusal ends the surrender just as a success
// does.
void MatchesApi::Surrender(int retriesLeft) {
  RestClientHelper::Post<Plain>(
      "matches/current/surrender", [](const Plain*) { CloseReconnectingAndUnblock(); },
      [retriesLeft](BackendResponseCode code) {
        GameUtils::HandleGameplayServerError(
            code, [retriesLeft] { Surrender(retriesLeft - 1); }, retriesLeft);
      });
}

void MatchesApi::CheckMatch(int retriesLeft) {
  // Tested on every entry, so a retry that comes due while actions are being sent is held back
  // too.
  if (FightClientState* fight = FightClient(); fight != nullptr && fight->IsSendingActions()) {
    fight->RepeatCheckMatchSilent(retriesLeft);
    return;
  }
  RestClientHelper::Post<Plain>(
      "matches/current/check",
      [retriesLeft](const Plain* reply) {
        // An empty answer carries no code: a success, as an envelope
        // without "code" is.
        const BackendResponseCode code = reply != nullptr ? reply->code : BackendResponseCode::SUCCESS;
        if (code == BackendResponseCode::SUCCESS) {
          CloseReconnectingAndUnblock();
        } else if (code == BackendResponseCode::INVALID_MATCH_ACTIONS) {
          CloseBothPopupsAndUnblock();
        } else {
          // The count is passed on without subtracting one, as the backend did answer.
          RepeatCheckSilently(retriesLeft);
        }
      },
      [retriesLeft](BackendResponseCode code) {
        GameUtils::HandleGameplayServerError(
            code, [retriesLeft] { CheckMatch(retriesLeft - 1); }, retriesLeft);
      });
}

void MatchesApi::GetRewards(const Model::MatchInstanceData::MatchResult& result, RewardsDone done, int retriesLeft) {
  // Held in a shared pointer because both the answer and the failure callback need it. `result` is
  // copied into the closures, so a retry does not depend on the caller's object.
  auto shared = std::make_shared<RewardsDone>(std::move(done));
  RestClientHelper::Get<RewardsReply>(
      "matches/current/rewards",
      [shared](const RewardsReply* reply) {
        CloseReconnectingAndUnblock();
        if (*shared) (*shared)(reply);
      },
      [result, shared, retriesLeft](BackendResponseCode code) {
        GameUtils::HandleGameplayServerError(
            code, [result, shared, retriesLeft] { GetRewards(result, *shared, retriesLeft - 1); }, retriesLeft);
      });
}

engine::Task MatchesApi::JoinTournament(std::function<void(BackendResponseCode)> done) {
  // Shared with the callbacks: a task stopped early leaves them nothing
  // dangling to write to.
  auto inFlight = std::make_shared<bool>(true);
  auto report = std::make_shared<std::function<void(BackendResponseCode)>>(std::move(done));
  // A task stopped before the answer calls nobody back.
  struct Forget {
    std::shared_ptr<std::function<void(BackendResponseCode)>> report;
    // Runs when the task's frame is destroyed, including an early stop. The request's callbacks
    // still own `report`, find it empty and skip the call.
    ~Forget() { *report = nullptr; }
  } forget{report};
  RestClientHelper::Post<Plain>(
      RestClientHelper::GetValidatorUrl(), "tournaments/current/players", "null",
      [inFlight, report](const Plain* reply) {
        *inFlight = false;
        if (*report) (*report)(reply != nullptr ? reply->code : BackendResponseCode::SUCCESS);
      },
      [inFlight, report](BackendResponseCode code) {
        *inFlight = false;
        if (*report) (*report)(code);
      },
      std::string(RestClientHelper::kJson));
  // Capturing `inFlight` by reference works because it lives in the coroutine's frame, which lasts
  // through this wait.
  co_await engine::While([&inFlight] { return *inFlight; });
}

}  // namespace net
