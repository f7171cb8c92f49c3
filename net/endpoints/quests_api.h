// `QuestsApi`: claims and rerolls of the daily and weekly task quests, and
// achievement claims. Quest ids go into the path percent-encoded.
#pragma once

#include <string>
#include <vector>

#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "net/rest/rest_outcome.h"

namespace net {

class QuestsApi {
 public:
  using TaskReply = Model::VornResponse<Model::TaskQuestsResponse>;
  using AchievementReply = Model::VornResponse<Model::AchievementQuestsResponse>;

  // POST "quests/{questId}/claim".
  static void ClaimQuest(const std::string& questId, TypedSuccess<TaskReply> success, Failure failure);
  // POST "quests/claim?questIds=a&questIds=b".
  static void ClaimQuests(const std::vector<std::string>& questIds, TypedSuccess<TaskReply> success, Failure failure);
  // POST "quests/{questId}/reroll".
  static void RerollQuest(const std::string& questId, TypedSuccess<TaskReply> success, Failure failure);
  // POST "quests/achievement/{questId}/claim".
  static void ClaimAchievement(const std::string& questId, TypedSuccess<AchievementReply> success, Failure failure);
};

}  // namespace net
