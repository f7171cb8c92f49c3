/*
 * Carries the player model's requests out to the menus, the backend endpoints, analytics and the
 * server data. Menu calls look up the receiver anew each time and are dropped, not queued, while
 * there is none. Endpoint calls pass their callbacks through Answer, which turns a typed reply
 * into either a payload or a failure code. The getters read what the managers hold at that moment
 * and send no request.
 */
#include "net/session/session_player_services.h"

#include "engine/core/engine.h"
#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/inventory_api.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/quests_api.h"
#include "net/session/menus_receiver.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/tracking/analytics_events.h"

namespace net {

namespace {

// A payload for the success callback, or the code for the failure one.
template <class Reply, class Value>
TypedSuccess<Reply> Answer(std::function<void(const Value&)> onSuccess, Model::PlayerServices::Failure onFailure) {
  // The callbacks are moved into the returned function because the reply may come after the
  // calling method has returned.
  return [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const Reply* answer) {
    // Success needs a reply, a success code and a payload together. If these hold but onSuccess is
    // empty, nothing is called; the failure branch is not taken instead.
    if (answer != nullptr && answer->IsSuccess() && answer->payload) {
      if (onSuccess) onSuccess(*answer->payload);
    } else if (onFailure) {
      // A reply that failed passes on its own code. A null reply, or a successful one without a
      // payload, has no failure code to give, so it becomes INTERNAL_ERROR; passing the code on
      // would report a success as a failure.
      onFailure(answer != nullptr && !answer->IsSuccess() ? answer->code : BackendResponseCode::INTERNAL_ERROR);
    }
  };
}

// The menus' receiver of the current engine; null while none.
MenusReceiver* Menus() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? MenusReceiverSlot(*engine).Get() : nullptr;
}

}  // namespace

void SessionPlayerServices::UpdateCurrencies() {
  if (MenusReceiver* menus = Menus()) menus->UpdateCurrencies();
}
void SessionPlayerServices::RefreshToDo(ToDoSection section) {
  if (MenusReceiver* menus = Menus()) menus->RefreshToDo(section);
}
void SessionPlayerServices::UpdateToDoFlags() {
  if (MenusReceiver* menus = Menus()) menus->UpdateToDoFlags();
}
void SessionPlayerServices::RefreshMenuButtons() {
  if (MenusReceiver* menus = Menus()) menus->RefreshMenuButtons();
}
void SessionPlayerServices::RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom,
                                            bool toDoFlags) {
  if (MenusReceiver* menus = Menus()) menus->RefreshUserdata(name, profile, currencies, treasureRoom, toDoFlags);
}
void SessionPlayerServices::SetupEmotesCollection() {
  if (MenusReceiver* menus = Menus()) menus->SetupEmotesCollection();
}
void SessionPlayerServices::OnBattlePassTierBought() {
  if (MenusReceiver* menus = Menus()) menus->OnBattlePassTierBought();
}
void SessionPlayerServices::MarkNewChestReceived() {
  if (MenusReceiver* menus = Menus()) menus->MarkNewChestReceived();
}

void SessionPlayerServices::SendLevelAchieved(const std::string& playerId, int32_t level, int32_t experience) {
  AnalyticsEvents::SendLevelAchieved(playerId, level, experience);
}

void SessionPlayerServices::FetchHeroes(std::function<void(const std::vector<Raid::SkinInstanceData>&)> onSuccess,
                                        Failure onFailure) {
  using Reply = Model::VornResponse<std::vector<Raid::SkinInstanceData>>;
  // The failure callback goes both into Answer, for replies without a usable payload, and to the
  // endpoint itself. It is copied for both: arguments are evaluated in no fixed order, so a move
  // into one could leave the other empty. The success callback is used once and can be moved.
  PlayerSelfApi::GetHeroes(Answer<Reply>(std::move(onSuccess), onFailure), onFailure);
}

void SessionPlayerServices::MarkSkillSeen(const std::string& instanceId) { InventoryApi::MarkSkillSeen(instanceId); }

void SessionPlayerServices::ClaimQuests(const std::vector<std::string>& questIds,
                                        std::function<void(const Model::TaskQuestsResponse&)> onSuccess,
                                        Failure onFailure) {
  QuestsApi::ClaimQuests(questIds, Answer<QuestsApi::TaskReply>(std::move(onSuccess), onFailure), onFailure);
}

void SessionPlayerServices::ClaimBattlePassQuests(const std::vector<std::string>& questIds,
                                                  std::function<void(const Model::BattlepassUpdateResponse&)> onSuccess,
                                                  Failure onFailure) {
  BattlepassApi::ClaimQuests(questIds, Answer<BattlepassApi::UpdateReply>(std::move(onSuccess), onFailure), onFailure);
}

Model::QuestData::Progress SessionPlayerServices::AccountQuestProgress(const std::vector<std::string>& questIds,
                                                                       Model::QuestGoal goal,
                                                                       const Model::PlayerData& player) {
  return QuestsApi::GetAchievementProgress(questIds, goal, player);
}

Model::QuestData::Progress SessionPlayerServices::GoalQuestIncrements(const std::vector<std::string>& questIds,
                                                                      Model::QuestGoal goal) {
  return QuestsApi::GetTaskQuestIncrements(questIds, goal);
}

std::optional<int64_t> SessionPlayerServices::GetCurrentDay() const {
  const ServerDataManager* serverData = CurrentServerDataManager();
  // Nullopt tells a day that is not known yet apart from a real value such as 0.
  if (serverData == nullptr || serverData->m_ServerConfigData == nullptr) return std::nullopt;
  return serverData->m_ServerConfigData->m_CurrentDay;
}

std::optional<std::vector<Model::ProgressionRoadReward>> SessionPlayerServices::GetSeasonRoadRewards() const {
  const ServerDataManager* serverData = CurrentServerDataManager();
  // The season decides, not the list: without a season the answer is nullopt, while a season with
  // no rewards gives an empty list. The rewards are returned as a copy, so a later refresh does
  // not change what the caller holds.
  if (serverData == nullptr || serverData->m_CurrentSeason == nullptr) return std::nullopt;
  return serverData->m_SeasonalRewards;
}

Model::PlayerData* SessionPlayerServices::GetCurrentPlayer() { return GameUtils::GetPlayerData(); }

}  // namespace net
