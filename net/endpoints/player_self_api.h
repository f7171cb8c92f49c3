// `PlayerSelfApi`: the signed-in player's selection, avatars, emotes, account
// and tutorial flags, progression rewards, notifications, daily rewards,
// heroes and the backend's event log.
#pragma once

#include <cstdint>
#include <vector>

#include "model/json/date_time_offset.h"
#include "model/json/untyped_json.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/player/account_flags.h"
#include "model/player/selection_request.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "model/season/season_models.h"
#include "net/rest/rest_outcome.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items.h"

namespace net {

class PlayerSelfApi {
 public:
  using SelectionReply = Model::VornResponse<Model::UntypedJson, Model::SelectionErrorResponse>;
  using Notification = Model::PlayerNotificationInstanceData::Notification;

  // PUT "players/self/selection" with the selection as JSON.
  static BackendCall<SelectionReply> SetSelection(const Model::SelectionRequest& request,
                                                  TypedSuccess<SelectionReply> success = {}, Failure failure = {});
  // POST "players/self/avatars" with the request as JSON.
  static BackendCall<Model::VornResponse<Model::AvatarResponse>> UnlockAvatar(
      const Model::AvatarRequest& request, TypedSuccess<Model::VornResponse<Model::AvatarResponse>> success = {},
      Failure failure = {});
  // PUT "players/self/avatars" with {"avatarId": the id}.
  static BackendCall<Model::VornResponse<>> SetAvatar(const std::string& avatarId,
                                                      TypedSuccess<Model::VornResponse<>> success = {},
                                                      Failure failure = {});
  // PUT "players/self/emotes" with the request as JSON. The failure gets a
  // transport failure and an answer with a non-zero code alike, so a save
  // that waits on it always ends.
  static BackendCall<Model::VornResponse<>> SetEmotes(const Model::EmotesSetupRequest& request,
                                                      TypedSuccess<Model::VornResponse<>> success = {},
                                                      Failure failure = {});
  // PUT "players/self/accountflag" with the flag and the device's battery
  // level (-1 where the device reports none).
  static BackendCall<Model::VornResponse<>> SetAccountFlag(Model::AccountFlag flag,
                                                           TypedSuccess<Model::VornResponse<>> success = nullptr,
                                                           Failure failure = nullptr);
  static BackendCall<Model::VornResponse<>> SetAccountFlag(const Model::PlayerFlagRequest& request,
                                                           TypedSuccess<Model::VornResponse<>> success = nullptr,
                                                           Failure failure = nullptr);
  // PUT "players/self/accountflag/tutorial" with the request as JSON.
  static BackendCall<Model::VornResponse<Model::TutorialPlayerFlagResponse>> SetTutorialFlag(
      const Model::TutorialPlayerFlagRequest& request,
      TypedSuccess<Model::VornResponse<Model::TutorialPlayerFlagResponse>> success = {}, Failure failure = {});
  // GET "players/self/progression/{elo}".
  static BackendCall<Model::VornResponse<std::vector<Model::ProgressionRewardResponse>>> ClaimProgressionReward(
      std::int32_t elo, TypedSuccess<Model::VornResponse<std::vector<Model::ProgressionRewardResponse>>> success = {},
      Failure failure = {});
  // POST "players/self/tolkshopupdate/seen" with the date-time as the body.
  static BackendCall<Model::VornResponse<Model::DateTimeOffset>> MarkTolkShopUpdateSeen(
      const Model::DateTimeOffset& seen, TypedSuccess<Model::VornResponse<Model::DateTimeOffset>> success = {},
      Failure failure = {});
  // GET "players/self/notification/seen/{timestamp}".
  static BackendCall<Model::VornResponse<std::int64_t>> MarkNotificationsSeen(
      std::int64_t newestTimestamp, TypedSuccess<Model::VornResponse<std::int64_t>> success = {}, Failure failure = {});
  // POST "players/self/notification/delete" with the notification as JSON.
  static BackendCall<Model::VornResponse<Notification>> DeleteNotification(
      const Notification& notification, TypedSuccess<Model::VornResponse<Notification>> success = {},
      Failure failure = {});
  // POST "players/self/notification/delete/all" with no body.
  static BackendCall<Model::VornResponse<>> DeleteAllNotifications(TypedSuccess<Model::VornResponse<>> success = {},
                                                                   Failure failure = {});
  // GET "players/self/daily-rewards".
  static BackendCall<Model::VornResponse<std::vector<Model::ItemResponse>>> GetDailyRewards(
      TypedSuccess<Model::VornResponse<std::vector<Model::ItemResponse>>> success = {}, Failure failure = {});
  // POST "players/self/daily-rewards" with no body.
  static BackendCall<Model::VornResponse<Model::ClaimDailyRewardsResponse>> ClaimDailyRewards(
      TypedSuccess<Model::VornResponse<Model::ClaimDailyRewardsResponse>> success = {}, Failure failure = {});
  // GET "players/self/heroes".
  static BackendCall<Model::VornResponse<std::vector<Raid::SkinInstanceData>>> GetHeroes(
      TypedSuccess<Model::VornResponse<std::vector<Raid::SkinInstanceData>>> success = {}, Failure failure = {});
  // POST "players/self/log-event" with the event as JSON.
  static BackendCall<Model::VornResponse<>> LogEvent(const Model::LogEventRequest& request,
                                                     TypedSuccess<Model::VornResponse<>> success = {},
                                                     Failure failure = {});
};

}  // namespace net
