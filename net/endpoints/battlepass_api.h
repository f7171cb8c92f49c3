// `BattlepassApi`: the current battle pass, its leaderboard, its start, and
// the claims, rerolls and purchases inside it. Ids go into the path
// percent-encoded.
#pragma once

#include <string>
#include <vector>

#include "model/battle_pass/qx_battle_pass.h"
#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "model/season/season_models.h"
#include "net/endpoints/session_bodies.h"
#include "net/rest/rest_outcome.h"

namespace net {

class BattlepassApi {
 public:
  using UpdateReply = Model::VornResponse<Model::BattlepassUpdateResponse>;

  // GET "battlepass/current".
  static void GetCurrentBattlePass(TypedSuccess<Model::VornResponse<Model::QXBattlePassData>> success, Failure failure);
  // GET "battlepass/{id}/leaderboard".
  static void GetLeaderboard(const std::string& battlePassId,
                             TypedSuccess<Model::VornResponse<Model::RankingResponse>> success, Failure failure);
  // POST "battlepass/{id}/start".
  static void StartBattlePass(const std::string& battlePassId,
                              TypedSuccess<Model::VornResponse<Model::QXBattlePassState>> success, Failure failure);
  // POST "battlepass/{id}/end".
  static void EndBattlePass(const std::string& battlePassId,
                            TypedSuccess<Model::VornResponse<EndBattlepassResponse>> success, Failure failure);
  // POST "battlepass/current/reward" with the request as JSON.
  static void ClaimReward(const Model::BattlepassClaimRequest& request, TypedSuccess<UpdateReply> success,
                          Failure failure);
  // POST "battlepass/current/quests/{questId}/claim".
  static void ClaimQuest(const std::string& questId, TypedSuccess<UpdateReply> success, Failure failure);
  // POST "battlepass/current/quests/claim?questIds=a&questIds=b".
  static void ClaimQuests(const std::vector<std::string>& questIds, TypedSuccess<UpdateReply> success, Failure failure);
  // POST "battlepass/current/quests/{questId}/reroll".
  static void RerollQuest(const std::string& questId, TypedSuccess<UpdateReply> success, Failure failure);
  // POST "battlepass/current/purchase/quests".
  static void PurchaseQuests(TypedSuccess<UpdateReply> success, Failure failure);
  // POST "battlepass/current/purchase/experience".
  static void PurchaseExperience(TypedSuccess<UpdateReply> success, Failure failure);
};

}  // namespace net
