#include "net/endpoints/quests_api.h"

#include <utility>

#include "net/endpoints/quest_id_query.h"
#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

void QuestsApi::ClaimQuest(const std::string& questId, TypedSuccess<TaskReply> success, Failure failure) {
  RestClientHelper::Post<TaskReply>("quests/" + EncodePathSegment(questId) + "/claim", std::move(success),
                                    std::move(failure));
}

void QuestsApi::ClaimQuests(const std::vector<std::string>& questIds, TypedSuccess<TaskReply> success,
                            Failure failure) {
  RestClientHelper::Post<TaskReply>(AppendQuestIds("quests/claim?questIds=", questIds), std::move(success),
                                    std::move(failure));
}

void QuestsApi::RerollQuest(const std::string& questId, TypedSuccess<TaskReply> success, Failure failure) {
  RestClientHelper::Post<TaskReply>("quests/" + EncodePathSegment(questId) + "/reroll", std::move(success),
                                    std::move(failure));
}

void QuestsApi::ClaimAchievement(const std::string& questId, TypedSuccess<AchievementReply> success, Failure failure) {
  RestClientHelper::Post<AchievementReply>("quests/achievement/" + EncodePathSegment(questId) + "/claim",
                                           std::move(success), std::move(failure));
}

}  // namespace net
