/*
 * Maps each operation on the signed-in player to one REST call, with the reply type as the
 * template argument that decides how the answer is read. Apart from `SetEmotes`, the methods
 * forward the caller's callbacks untouched. An answer with a non-zero code therefore reaches the
 * success callback, and callers have to check the code there; the failure callback is for calls
 * that produced no usable answer. Some paths are shared by two operations and differ just in the
 * HTTP verb, so verb and path must be changed together.
 */
#include "net/endpoints/player_self_api.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "net/rest/rest_client_helper.h"

namespace net {

namespace {

using Plain = Model::VornResponse<>;

// Falls back to -1 when no engine is running, a value outside the range of a real charge level, so
// it cannot be mistaken for an empty battery.
float DeviceBatteryLevel() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->GetDevice().batteryLevel : -1.0f;
}

}  // namespace

// `SelectionReply` names a second payload type for errors, so a refused selection can carry
// details. They arrive through the success callback along with the code.
BackendCall<PlayerSelfApi::SelectionReply> PlayerSelfApi::SetSelection(const Model::SelectionRequest& request,
                                                                       TypedSuccess<SelectionReply> success,
                                                                       Failure failure) {
  return RestClientHelper::Put<SelectionReply>("players/self/selection", request, std::move(success),
                                               std::move(failure));
}

// Shares its path with `SetAvatar`: POST unlocks an avatar, PUT chooses the one in use.
BackendCall<Model::VornResponse<Model::AvatarResponse>> PlayerSelfApi::UnlockAvatar(
    const Model::AvatarRequest& request, TypedSuccess<Model::VornResponse<Model::AvatarResponse>> success,
    Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<Model::AvatarResponse>>("players/self/avatars", request,
                                                                            std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<>> PlayerSelfApi::SetAvatar(const std::string& avatarId, TypedSuccess<Plain> success,
                                                            Failure failure) {
  // The endpoint expects a JSON object, so the bare id is wrapped in a request first.
  Model::UpdateAvatarRequest request;
  request.avatarId = avatarId;
  return RestClientHelper::Put<Plain>("players/self/avatars", request, std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<>> PlayerSelfApi::SetEmotes(const Model::EmotesSetupRequest& request,
                                                            TypedSuccess<Plain> success, Failure failure) {
  // Two callbacks can report a failure: the answer handler for a non-zero code and the transport
  // handler. Moving `failure` into one would leave the other empty, so both share it.
  auto shared = std::make_shared<Failure>(std::move(failure));
  return RestClientHelper::Put<Plain>(
      "players/self/emotes", request,
      [success = std::move(success), shared](const Plain* reply) {
        // A null reply is an empty answer and counts as success. A refusal such as
        // NOT_ENOUGH_CURRENCY goes to the failure callback with its code, and the return below
        // keeps success from running as well.
        if (reply != nullptr && !reply->IsSuccess()) {
          if (*shared) (*shared)(reply->code);
          return;
        }
        if (success) success(reply);
      },
      [shared](BackendResponseCode code) {
        // A caller may pass no failure callback, and calling an empty `std::function` would throw,
        // hence the test.
        if (*shared) (*shared)(code);
      });
}

// Convenience form that fills in the request and hands it to the overload below, so the path is
// written in one place. The flag travels as its number, and the battery level is the one at the
// time of the call.
BackendCall<Model::VornResponse<>> PlayerSelfApi::SetAccountFlag(Model::AccountFlag flag, TypedSuccess<Plain> success,
                                                                 Failure failure) {
  Model::PlayerFlagRequest request;
  request.flag = static_cast<std::int32_t>(flag);
  request.batteryLevel = DeviceBatteryLevel();
  return SetAccountFlag(request, std::move(success), std::move(failure));
}

// Sends the request exactly as given: a caller of this form must set the battery level itself.
BackendCall<Model::VornResponse<>> PlayerSelfApi::SetAccountFlag(const Model::PlayerFlagRequest& request,
                                                                 TypedSuccess<Plain> success, Failure failure) {
  return RestClientHelper::Put<Plain>("players/self/accountflag", request, std::move(success), std::move(failure));
}

// Uses a sub-path of the account flag with its own request and reply types, so the two kinds of
// flag are not interchangeable.
BackendCall<Model::VornResponse<Model::TutorialPlayerFlagResponse>> PlayerSelfApi::SetTutorialFlag(
    const Model::TutorialPlayerFlagRequest& request,
    TypedSuccess<Model::VornResponse<Model::TutorialPlayerFlagResponse>> success, Failure failure) {
  return RestClientHelper::Put<Model::VornResponse<Model::TutorialPlayerFlagResponse>>(
      "players/self/accountflag/tutorial", request, std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<std::vector<Model::ProgressionRewardResponse>>> PlayerSelfApi::ClaimProgressionReward(
    std::int32_t elo, TypedSuccess<Model::VornResponse<std::vector<Model::ProgressionRewardResponse>>> success,
    Failure failure) {
  // The value is the last path segment, in decimal: 1200 gives "players/self/progression/1200".
  // Although this claims something, it is a GET without a body.
  return RestClientHelper::Get<Model::VornResponse<std::vector<Model::ProgressionRewardResponse>>>(
      "players/self/progression/" + std::to_string(elo), std::move(success), std::move(failure));
}

// The date-time itself is the whole body, not a field of an object, and the reply's payload is a
// date-time as well.
BackendCall<Model::VornResponse<Model::DateTimeOffset>> PlayerSelfApi::MarkTolkShopUpdateSeen(
    const Model::DateTimeOffset& seen, TypedSuccess<Model::VornResponse<Model::DateTimeOffset>> success,
    Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<Model::DateTimeOffset>>("players/self/tolkshopupdate/seen", seen,
                                                                            std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<std::int64_t>> PlayerSelfApi::MarkNotificationsSeen(
    std::int64_t newestTimestamp, TypedSuccess<Model::VornResponse<std::int64_t>> success, Failure failure) {
  // Sent as a GET with the 64-bit timestamp in the path; the reply also carries a 64-bit number,
  // so neither side may be narrowed to 32 bits.
  return RestClientHelper::Get<Model::VornResponse<std::int64_t>>(
      "players/self/notification/seen/" + std::to_string(newestTimestamp), std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<PlayerSelfApi::Notification>> PlayerSelfApi::DeleteNotification(
    const Notification& notification, TypedSuccess<Model::VornResponse<Notification>> success, Failure failure) {
  // The full notification is posted, not just an identifier, and the reply is read as a
  // notification too.
  return RestClientHelper::Post<Model::VornResponse<Notification>>("players/self/notification/delete", notification,
                                                                   std::move(success), std::move(failure));
}

// Takes no request, so the callbacks follow the path directly and the POST has no body.
BackendCall<Model::VornResponse<>> PlayerSelfApi::DeleteAllNotifications(TypedSuccess<Plain> success, Failure failure) {
  return RestClientHelper::Post<Plain>("players/self/notification/delete/all", std::move(success), std::move(failure));
}

// Reads the rewards with GET; `ClaimDailyRewards` posts to the same path, so swapping the verb
// would turn a look into a claim.
BackendCall<Model::VornResponse<std::vector<Model::ItemResponse>>> PlayerSelfApi::GetDailyRewards(
    TypedSuccess<Model::VornResponse<std::vector<Model::ItemResponse>>> success, Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<std::vector<Model::ItemResponse>>>(
      "players/self/daily-rewards", std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<Model::ClaimDailyRewardsResponse>> PlayerSelfApi::ClaimDailyRewards(
    TypedSuccess<Model::VornResponse<Model::ClaimDailyRewardsResponse>> success, Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<Model::ClaimDailyRewardsResponse>>(
      "players/self/daily-rewards", std::move(success), std::move(failure));
}

// The payload is a list of `Raid::SkinInstanceData`, although the path speaks of heroes.
BackendCall<Model::VornResponse<std::vector<Raid::SkinInstanceData>>> PlayerSelfApi::GetHeroes(
    TypedSuccess<Model::VornResponse<std::vector<Raid::SkinInstanceData>>> success, Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<std::vector<Raid::SkinInstanceData>>>(
      "players/self/heroes", std::move(success), std::move(failure));
}

// Both callbacks may be left empty by a caller that does not need to know whether the event
// arrived.
BackendCall<Model::VornResponse<>> PlayerSelfApi::LogEvent(const Model::LogEventRequest& request,
                                                           TypedSuccess<Plain> success, Failure failure) {
  return RestClientHelper::Post<Plain>("players/self/log-event", request, std::move(success), std::move(failure));
}

}  // namespace net
