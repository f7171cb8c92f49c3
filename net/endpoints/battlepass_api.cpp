/*
 * Turns each battle pass operation into one request through the REST client helper, which gets the
 * path, the reply type and the caller's two callbacks. Nothing is kept between calls: the
 * callbacks are moved on and the helper's call object is returned directly. Reading the pass and
 * its leaderboard are GETs, and everything that changes the pass is a POST. Ids are encoded while
 * the path is built, so callers hand them over raw.
 */
#include "net/endpoints/battlepass_api.h"

#include <string>
#include <string_view>
#include <utility>

#include "net/endpoints/quest_id_query.h"
#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {
namespace {

// Only the id is encoded, so `action` must already be fit for a path; the callers pass literals.
// An id of "a b" with "start" gives "battlepass/a%20b/start". The view is turned into a string
// because the two types cannot be joined with "+".
std::string BattlePassPath(const std::string& battlePassId, std::string_view action) {
  return "battlepass/" + EncodePathSegment(battlePassId) + "/" + std::string(action);
}

// The pass is fixed to "current", so a quest can be reached only in the running pass. An id that
// was already encoded would be encoded twice.
std::string CurrentQuestPath(const std::string& questId, std::string_view action) {
  return "battlepass/current/quests/" + EncodePathSegment(questId) + "/" + std::string(action);
}

}  // namespace

BackendCall<Model::VornResponse<Model::QXBattlePassData>> BattlepassApi::GetCurrentBattlePass(
    TypedSuccess<Model::VornResponse<Model::QXBattlePassData>> success, Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<Model::QXBattlePassData>>("battlepass/current", std::move(success),
                                                                             std::move(failure));
}

// Takes an id, unlike `GetCurrentBattlePass`, so the ranking of a pass other than the current one
// can be asked for.
BackendCall<Model::VornResponse<Model::RankingResponse>> BattlepassApi::GetLeaderboard(
    const std::string& battlePassId, TypedSuccess<Model::VornResponse<Model::RankingResponse>> success,
    Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<Model::RankingResponse>>(BattlePassPath(battlePassId, "leaderboard"),
                                                                            std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<Model::QXBattlePassState>> BattlepassApi::StartBattlePass(
    const std::string& battlePassId, TypedSuccess<Model::VornResponse<Model::QXBattlePassState>> success,
    Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<Model::QXBattlePassState>>(BattlePassPath(battlePassId, "start"),
                                                                               std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<EndBattlepassResponse>> BattlepassApi::EndBattlePass(
    const std::string& battlePassId, TypedSuccess<Model::VornResponse<EndBattlepassResponse>> success,
    Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<EndBattlepassResponse>>(BattlePassPath(battlePassId, "end"),
                                                                            std::move(success), std::move(failure));
}

// The one method here that sends a body. The path is the same for every reward, so what is claimed
// has to come from `request`.
BackendCall<BattlepassApi::UpdateReply> BattlepassApi::ClaimReward(const Model::BattlepassClaimRequest& request,
                                                                   TypedSuccess<UpdateReply> success, Failure failure) {
  return RestClientHelper::Post<UpdateReply>("battlepass/current/reward", request, std::move(success),
                                             std::move(failure));
}

BackendCall<BattlepassApi::UpdateReply> BattlepassApi::ClaimQuest(const std::string& questId,
                                                                  TypedSuccess<UpdateReply> success, Failure failure) {
  return RestClientHelper::Post<UpdateReply>(CurrentQuestPath(questId, "claim"), std::move(success),
                                             std::move(failure));
}

// "claim" stands directly after "quests", where `CurrentQuestPath` puts an id. The text already
// ends in "questIds=", so the ids are appended to an opened first parameter; the ids "a" and "b"
// give "questIds=a&questIds=b".
BackendCall<BattlepassApi::UpdateReply> BattlepassApi::ClaimQuests(const std::vector<std::string>& questIds,
                                                                   TypedSuccess<UpdateReply> success, Failure failure) {
  return RestClientHelper::Post<UpdateReply>(AppendQuestIds("battlepass/current/quests/claim?questIds=", questIds),
                                             std::move(success), std::move(failure));
}

BackendCall<BattlepassApi::UpdateReply> BattlepassApi::RerollQuest(const std::string& questId,
                                                                   TypedSuccess<UpdateReply> success, Failure failure) {
  return RestClientHelper::Post<UpdateReply>(CurrentQuestPath(questId, "reroll"), std::move(success),
                                             std::move(failure));
}

// Carries neither an id nor a body, so the request itself says nothing about which quests are
// bought.
BackendCall<BattlepassApi::UpdateReply> BattlepassApi::PurchaseQuests(TypedSuccess<UpdateReply> success,
                                                                      Failure failure) {
  return RestClientHelper::Post<UpdateReply>("battlepass/current/purchase/quests", std::move(success),
                                             std::move(failure));
}

BackendCall<BattlepassApi::UpdateReply> BattlepassApi::PurchaseExperience(TypedSuccess<UpdateReply> success,
                                                                          Failure failure) {
  return RestClientHelper::Post<UpdateReply>("battlepass/current/purchase/experience", std::move(success),
                                             std::move(failure));
}

}  // namespace net
