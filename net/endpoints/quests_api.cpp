/*
 * Turns quest claims, rerolls and achievement claims into POST requests that carry everything in
 * the path and send no body. The methods share no state: each builds its path, moves the two
 * callbacks on to RestClientHelper and returns the call it gets back. The type given to Post
 * decides how the reply is read.
 */
#include "net/endpoints/quests_api.h"

#include <utility>

#include "net/endpoints/quest_id_query.h"
#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

BackendCall<QuestsApi::TaskReply> QuestsApi::ClaimQuest(const std::string& questId, TypedSuccess<TaskReply> success,
                                                        Failure failure) {
  // Encoding keeps the id one segment: "q 1/x" gives "quests/q%201%2Fx/claim", where a raw slash
  // would change the route.
  return RestClientHelper::Post<TaskReply>("quests/" + EncodePathSegment(questId) + "/claim", std::move(success),
                                           std::move(failure));
}

BackendCall<QuestsApi::TaskReply> QuestsApi::ClaimQuests(const std::vector<std::string>& questIds,
                                                         TypedSuccess<TaskReply> success, Failure failure) {
  // An empty list is not stopped here: the request still goes out as "quests/claim?questIds=".
  return RestClientHelper::Post<TaskReply>(AppendQuestIds("quests/claim?questIds=", questIds), std::move(success),
                                           std::move(failure));
}

BackendCall<QuestsApi::TaskReply> QuestsApi::RerollQuest(const std::string& questId, TypedSuccess<TaskReply> success,
                                                         Failure failure) {
  return RestClientHelper::Post<TaskReply>("quests/" + EncodePathSegment(questId) + "/reroll", std::move(success),
                                           std::move(failure));
}

BackendCall<QuestsApi::AchievementReply> QuestsApi::ClaimAchievement(const std::string& questId,
                                                                     TypedSuccess<AchievementReply> success,
                                                                     Failure failure) {
  // The "achievement" segment sets this route apart from ClaimQuest, and the reply is read as
  // achievement quests, not task quests.
  return RestClientHelper::Post<AchievementReply>("quests/achievement/" + EncodePathSegment(questId) + "/claim",
                                                  std::move(success), std::move(failure));
}

}  // namespace net
