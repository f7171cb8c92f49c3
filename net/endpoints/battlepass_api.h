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

// Holds no state; the methods are static and each call starts one request. Both callbacks may be
// left out, in which case the returned call object is the caller's only hold on the outcome. The
// methods that read the leaderboard, start a pass or end one need a pass id, while the others work
// on whatever pass the backend regards as current. Claims, rerolls and purchases share
// `UpdateReply`, so one success handler can serve them all. Ids are passed unencoded, since the
// implementation encodes them, and an id encoded beforehand would reach the backend changed.
class BattlepassApi {
 public:
  using UpdateReply = Model::VornResponse<Model::BattlepassUpdateResponse>;

  // GET "battlepass/current".
  static BackendCall<Model::VornResponse<Model::QXBattlePassData>> GetCurrentBattlePass(
      TypedSuccess<Model::VornResponse<Model::QXBattlePassData>> success = {}, Failure failure = {});
  // GET "battlepass/{id}/leaderboard".
  static BackendCall<Model::VornResponse<Model::RankingResponse>> GetLeaderboard(
      const std::string& battlePassId, TypedSuccess<Model::VornResponse<Model::RankingResponse>> success = {},
      Failure failure = {});
  // POST "battlepass/{id}/start".
  static BackendCall<Model::VornResponse<Model::QXBattlePassState>> StartBattlePass(
      const std::string& battlePassId, TypedSuccess<Model::VornResponse<Model::QXBattlePassState>> success = {},
      Failure failure = {});
  // POST "battlepass/{id}/end".
  static BackendCall<Model::VornResponse<EndBattlepassResponse>> EndBattlePass(
      const std::string& battlePassId, TypedSuccess<Model::VornResponse<EndBattlepassResponse>> success = {},
      Failure failure = {});
  // POST "battlepass/current/reward" with the request as JSON.
  static BackendCall<UpdateReply> ClaimReward(const Model::BattlepassClaimRequest& request,
                                              TypedSuccess<UpdateReply> success = {}, Failure failure = {});
  // POST "battlepass/current/quests/{questId}/claim".
  static BackendCall<UpdateReply> ClaimQuest(const std::string& questId, TypedSuccess<UpdateReply> success = {},
                                             Failure failure = {});
  // POST "battlepass/current/quests/claim?questIds=a&questIds=b".
  static BackendCall<UpdateReply> ClaimQuests(const std::vector<std::string>& questIds,
                                              TypedSuccess<UpdateReply> success = {}, Failure failure = {});
  // POST "battlepass/current/quests/{questId}/reroll".
  static BackendCall<UpdateReply> RerollQuest(const std::string& questId, TypedSuccess<UpdateReply> success = {},
                                              Failure failure = {});
  // POST "battlepass/current/purchase/quests".
  static BackendCall<UpdateReply> PurchaseQuests(TypedSuccess<UpdateReply> success = {}, Failure failure = {});
  // POST "battlepass/current/purchase/experience".
  static BackendCall<UpdateReply> PurchaseExperience(TypedSuccess<UpdateReply> success = {}, Failure failure = {});
};

}  // namespace net
