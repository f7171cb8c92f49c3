// `SessionPlayerServices`: the session's answers to what the player's
// account asks above the model: its menus calls, passed on to the menus'
// receiver (`MenusReceiverSlot`); the hero list, skill seen marks and quest
// claims through the endpoint groups, the quest rules of the quest
// endpoints, the level-up analytics event, the
// server's current day and season road rewards, and the session's current
// account. The backend manager owns one and keeps it in the account's
// services slot while it lives.
#pragma once

#include "model/player/player_services.h"

namespace net {

class SessionPlayerServices : public Model::PlayerServices {
 public:
  void UpdateCurrencies() override;
  void RefreshToDo(ToDoSection section) override;
  void UpdateToDoFlags() override;
  void RefreshMenuButtons() override;
  void RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDoFlags) override;
  void SetupEmotesCollection() override;
  void OnBattlePassTierBought() override;
  void MarkNewChestReceived() override;
  void SendLevelAchieved(const std::string& playerId, int32_t level, int32_t experience) override;
  void FetchHeroes(std::function<void(const std::vector<Raid::SkinInstanceData>&)> onSuccess,
                   Failure onFailure) override;
  void MarkSkillSeen(const std::string& instanceId) override;
  void ClaimQuests(const std::vector<std::string>& questIds,
                   std::function<void(const Model::TaskQuestsResponse&)> onSuccess, Failure onFailure) override;
  void ClaimBattlePassQuests(const std::vector<std::string>& questIds,
                             std::function<void(const Model::BattlepassUpdateResponse&)> onSuccess,
                             Failure onFailure) override;
  // The quest rules of the quest endpoints (QuestsApi).
  Model::QuestData::Progress AccountQuestProgress(const std::vector<std::string>& questIds, Model::QuestGoal goal,
                                                  const Model::PlayerData& player) override;
  Model::QuestData::Progress GoalQuestIncrements(const std::vector<std::string>& questIds,
                                                 Model::QuestGoal goal) override;
  std::optional<int64_t> GetCurrentDay() const override;
  std::optional<std::vector<Model::ProgressionRoadReward>> GetSeasonRoadRewards() const override;
  Model::PlayerData* GetCurrentPlayer() override;
};

}  // namespace net
