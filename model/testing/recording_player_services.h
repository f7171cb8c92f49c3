// Recording stand-ins for the player's slots: `RecordingPlayerServices`
// writes every call as one line ("UpdateCurrencies", "RefreshToDo QUEST",
// "MarkSkillSeen skill_1" ...) and keeps the callbacks of the backend calls
// so that a test can answer them; `FixedAccountTables` answers from fields.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/player/player_achievements.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"
#include "model/rewards/reward_models.h"

namespace model_testing {

// Implements both interfaces in one object, so calls made through either land in the same list and
// their relative order can be checked. Backend requests are recorded and their callbacks kept, but
// nothing is answered until the test invokes a callback itself.
class RecordingPlayerServices : public Model::PlayerServices, public Model::PlayerAchievements {
 public:
  // One line per recorded call, oldest first. It is not cleared here, so a test that wants only
  // later calls must clear it.
  std::vector<std::string> calls;
  // Answers of the quest rules and server data.
  Model::QuestData::Progress accountProgress;
  // Returned by GoalQuestIncrements whatever quests and goal are asked for, as accountProgress is
  // by AccountQuestProgress.
  Model::QuestData::Progress goalIncrements;
  std::optional<int64_t> currentDay;
  std::optional<std::vector<Model::ProgressionRoadReward>> seasonRewards;
  // Not owned. It stays null until a test points it at a player, who must then outlive its use.
  Model::PlayerData* currentPlayer = nullptr;
  // The callbacks of the last call of each backend request.
  std::function<void(const std::vector<Raid::SkinInstanceData>&)> heroesSuccess;
  // Empty until the matching request has been made, and calling an empty std::function throws. A
  // second request replaces both callbacks of the first, so only the latest can be answered.
  Failure heroesFailure;
  std::function<void(const Model::TaskQuestsResponse&)> questsSuccess;
  Failure questsFailure;
  std::function<void(const Model::BattlepassUpdateResponse&)> passQuestsSuccess;
  Failure passQuestsFailure;

  // The calls whose line is exactly `line`.
  int Count(const std::string& line) const {
    // Compares whole lines, arguments included: "MarkSkillSeen" does not count a recorded
    // "MarkSkillSeen skill_1".
    int count = 0;
    for (const std::string& call : calls) count += call == line ? 1 : 0;
    return count;
  }

  void UpdateCurrencies() override { calls.emplace_back("UpdateCurrencies"); }
  void RefreshToDo(ToDoSection section) override {
    // Any section other than QUEST is recorded as TREASURE_ROOM.
    calls.emplace_back(section == ToDoSection::QUEST ? "RefreshToDo QUEST" : "RefreshToDo TREASURE_ROOM");
  }
  void UpdateToDoFlags() override { calls.emplace_back("UpdateToDoFlags"); }
  void RefreshMenuButtons() override { calls.emplace_back("RefreshMenuButtons"); }
  void RefreshUserdata(bool profile, bool level, bool currencies, bool treasureRoom, bool toDoFlags) override {
    // The five flags become digits in parameter order: profile and currencies alone give
    // "RefreshUserdata 10100".
    calls.push_back(std::string("RefreshUserdata ") + Flag(profile) + Flag(level) + Flag(currencies) +
                    Flag(treasureRoom) + Flag(toDoFlags));
  }
  void SetupEmotesCollection() override { calls.emplace_back("SetupEmotesCollection"); }
  void OnBattlePassTierBought() override { calls.emplace_back("OnBattlePassTierBought"); }
  void MarkNewChestReceived() override { calls.emplace_back("MarkNewChestReceived"); }
  void ProgressStat(std::string_view stat, int32_t amount) override {
    // For example, a stat "wins" raised by 2 is recorded as "ProgressStat wins 2".
    calls.push_back("ProgressStat " + std::string(stat) + " " + std::to_string(amount));
  }
  void CheckPlayerLevelAchievements(const Model::PlayerData& player) override {
    // Records the level at the time of the call, so a test can tell whether the check ran before
    // or after a level change.
    calls.push_back("CheckPlayerLevelAchievements " + std::to_string(player.m_Level));
  }
  void CheckSkillCollectionAchievements(const Model::PlayerData& /*player*/) override {
    calls.emplace_back("CheckSkillCollectionAchievements");
  }
  void SendLevelAchieved(const std::string& playerId, int32_t level, int32_t experience) override {
    calls.push_back("SendLevelAchieved " + playerId + " " + std::to_string(level) + " " + std::to_string(experience));
  }
  void FetchHeroes(std::function<void(const std::vector<Raid::SkinInstanceData>&)> onSuccess,
                   Failure onFailure) override {
    calls.emplace_back("FetchHeroes");
    // The callbacks are only stored, so the caller always continues before any answer arrives. A
    // test can then choose success, failure or no answer.
    heroesSuccess = std::move(onSuccess);
    heroesFailure = std::move(onFailure);
  }
  void MarkSkillSeen(const std::string& instanceId) override { calls.push_back("MarkSkillSeen " + instanceId); }
  void ClaimQuests(const std::vector<std::string>& questIds,
                   std::function<void(const Model::TaskQuestsResponse&)> onSuccess, Failure onFailure) override {
    // Joined supplies the leading space: ids q1 and q2 give "ClaimQuests q1 q2", and an empty list
    // gives just "ClaimQuests".
    calls.push_back("ClaimQuests" + Joined(questIds));
    questsSuccess = std::move(onSuccess);
    questsFailure = std::move(onFailure);
  }
  void ClaimBattlePassQuests(const std::vector<std::string>& questIds,
                             std::function<void(const Model::BattlepassUpdateResponse&)> onSuccess,
                             Failure onFailure) override {
    calls.push_back("ClaimBattlePassQuests" + Joined(questIds));
    // Kept apart from the callbacks of ClaimQuests, so both requests can be pending at once.
    passQuestsSuccess = std::move(onSuccess);
    passQuestsFailure = std::move(onFailure);
  }
  Model::QuestData::Progress AccountQuestProgress(const std::vector<std::string>& /*questIds*/, Model::QuestGoal goal,
                                                  const Model::PlayerData& /*player*/) override {
    // The goal is recorded as its number, so the expected lines depend on the values of QuestGoal.
    // The quest ids and the player are not recorded.
    calls.push_back("AccountQuestProgress " + std::to_string(static_cast<int>(goal)));
    return accountProgress;
  }
  Model::QuestData::Progress GoalQuestIncrements(const std::vector<std::string>& /*questIds*/,
                                                 Model::QuestGoal goal) override {
    calls.push_back("GoalQuestIncrements " + std::to_string(static_cast<int>(goal)));
    return goalIncrements;
  }
  // This and the other two getters below leave no line in calls, so reading data does not disturb
  // the order a test checks.
  std::optional<int64_t> GetCurrentDay() const override { return currentDay; }
  std::optional<std::vector<Model::ProgressionRoadReward>> GetSeasonRoadRewards() const override {
    return seasonRewards;
  }
  Model::PlayerData* GetCurrentPlayer() override { return currentPlayer; }

 private:
  static const char* Flag(bool on) { return on ? "1" : "0"; }
  // Puts a space before each id, not between ids, so the result can be appended directly to a call
  // name.
  static std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += " " + id;
    return text;
  }
};

// Each getter returns a copy of its field as it is at that moment, so a test can change a field
// between calls.
class FixedAccountTables : public Model::AccountTables {
 public:
  // Unset by default, which makes GetAccountLevels report no level table until a test supplies
  // one.
  std::optional<Model::AccountLevelTable> levels;
  std::vector<Model::ProgressionRoadArena> arenas;
  int32_t quillmarElo = -1;

  std::optional<Model::AccountLevelTable> GetAccountLevels() const override { return levels; }
  std::vector<Model::ProgressionRoadArena> GetArenas() const override { return arenas; }
  int32_t GetQuillmarLeagueElo() const override { return quillmarElo; }
};

}  // namespace model_testing
