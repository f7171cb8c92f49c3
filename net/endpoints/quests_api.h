// `QuestsApi`: claims and rerolls of the daily and weekly task quests, and
// achievement claims. Quest ids go into the path percent-encoded. And the
// client's own quest progress between backend answers, by the quest table
// of the simulator's game database (quest_progress.cpp).
#pragma once

#include <string>
#include <vector>

#include "model/quests/quest_data.h"
#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "net/rest/rest_outcome.h"
#include "sim/records/economy.h"

namespace Model {
class PlayerData;
}

namespace net {

class QuestsApi {
 public:
  using TaskReply = Model::VornResponse<Model::TaskQuestsResponse>;
  using AchievementReply = Model::VornResponse<Model::AchievementQuestsResponse>;

  // POST "quests/{questId}/claim".
  static BackendCall<TaskReply> ClaimQuest(const std::string& questId, TypedSuccess<TaskReply> success = {},
                                           Failure failure = {});
  // POST "quests/claim?questIds=a&questIds=b".
  static BackendCall<TaskReply> ClaimQuests(const std::vector<std::string>& questIds,
                                            TypedSuccess<TaskReply> success = {}, Failure failure = {});
  // POST "quests/{questId}/reroll".
  static BackendCall<TaskReply> RerollQuest(const std::string& questId, TypedSuccess<TaskReply> success = {},
                                            Failure failure = {});
  // POST "quests/achievement/{questId}/claim".
  static BackendCall<AchievementReply> ClaimAchievement(const std::string& questId,
                                                        TypedSuccess<AchievementReply> success = {},
                                                        Failure failure = {});

  // Of the listed quests (unknown ids left out), in list order, those with
  // no game mode, not tracking account progression and of `type`, each
  // mapped to an increment of 1.
  static Model::QuestData::Progress GetTaskQuestIncrements(const std::vector<std::string>& questIds,
                                                           Raid::QuestType type);
  // Of the listed quests, those with no game mode, tracking account
  // progression and of `type`, each mapped to its value for `player` when
  // that is 0 or more.
  static Model::QuestData::Progress GetAchievementProgress(const std::vector<std::string>& questIds,
                                                           Raid::QuestType type, const Model::PlayerData& player);
  // The account's value an achievement quest tracks: the level, the best
  // ELO, the skills owned (of the quest's hero filter, when it has one) or
  // the avatars unlocked; -1 for a quest type of a fight.
  static int32_t GetAchievementValue(const Raid::Quest& quest, const Model::PlayerData& player);
};

}  // namespace net
