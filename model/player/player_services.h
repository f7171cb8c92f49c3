// `PlayerServices`: what the player's account calls above the model once it
// has changed: the menus' currency bar, badges and header, the emote
// collection and battle pass screens, the analytics
// level-up event, the backend calls it starts (hero list, skill seen, quest
// claims), the quest rules of the quest endpoints and the server data it
// reads (current day, season road rewards, the account to apply claim
// answers to). Every member of the base does nothing and answers "none", so
// an empty slot changes nothing; the menus, the session and the endpoint
// groups fill the slot of their engine. Popups, sounds, input blocking and
// the server clock go through core's own slots.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "model/player/account_tables.h"
#include "model/quests/quest_data.h"
#include "sim/records/enums.h"
#include "sim/records/owned_items.h"

namespace engine {
class Engine;
}

namespace Model {

class PlayerData;
class TaskQuestsResponse;
class BattlepassUpdateResponse;

// The goal kind of a quest.
using QuestGoal = Raid::QuestType;

class PlayerServices {
 public:
  enum class ToDoSection : int32_t { TREASURE_ROOM, QUEST };

  using Failure = std::function<void(BackendResponseCode)>;

  virtual ~PlayerServices() = default;

  // --- the menus (filled while they exist) ---------------------------------
  virtual void UpdateCurrencies() {}
  virtual void RefreshToDo(ToDoSection /*section*/) {}
  virtual void UpdateToDoFlags() {}
  virtual void RefreshMenuButtons() {}
  virtual void RefreshUserdata(bool /*profile*/, bool /*level*/, bool /*currencies*/, bool /*treasureRoom*/,
                               bool /*toDoFlags*/) {}
  virtual void SetupEmotesCollection() {}
  // The battle pass purchase popup closes and its reward slots refresh.
  virtual void OnBattlePassTierBought() {}
  // The persistent UI's mark of a newly received chest.
  virtual void MarkNewChestReceived() {}

  // --- analytics (the achievements have their own slot) --------------------
  virtual void SendLevelAchieved(const std::string& /*playerId*/, int32_t /*level*/, int32_t /*experience*/) {}

  // --- backend calls ---------------------------------------------------------
  // GET of the player's hero instances.
  virtual void FetchHeroes(std::function<void(const std::vector<Raid::SkinInstanceData>&)> /*onSuccess*/,
                           Failure /*onFailure*/) {}
  // Tells the backend a new skill instance was seen; no answer is awaited.
  virtual void MarkSkillSeen(const std::string& /*instanceId*/) {}
  virtual void ClaimQuests(const std::vector<std::string>& /*questIds*/,
                           std::function<void(const TaskQuestsResponse&)> /*onSuccess*/, Failure /*onFailure*/) {}
  virtual void ClaimBattlePassQuests(const std::vector<std::string>& /*questIds*/,
                                     std::function<void(const BattlepassUpdateResponse&)> /*onSuccess*/,
                                     Failure /*onFailure*/) {}

  // --- the quest rules -------------------------------------------------------
  // For the listed account-progression quests of the goal, their value from
  // the player's state.
  virtual QuestData::Progress AccountQuestProgress(const std::vector<std::string>& /*questIds*/, QuestGoal /*goal*/,
                                                   const PlayerData& /*player*/) {
    return {};
  }
  // For the listed quests of the goal tied to no game mode and no account
  // progression, an increment of 1 each.
  virtual QuestData::Progress GoalQuestIncrements(const std::vector<std::string>& /*questIds*/, QuestGoal /*goal*/) {
    return {};
  }

  // --- the server data and the session ----------------------------------------
  virtual std::optional<int64_t> GetCurrentDay() const { return std::nullopt; }
  virtual std::optional<std::vector<ProgressionRoadReward>> GetSeasonRoadRewards() const { return std::nullopt; }
  // The session's current account, to which claim answers apply; null when
  // the session has none.
  virtual PlayerData* GetCurrentPlayer() { return nullptr; }
};

// The slots of an engine.
Slot<PlayerServices>& PlayerServicesSlot(engine::Engine& engine);
Slot<AccountTables>& AccountTablesSlot(engine::Engine& engine);

// What the current engine's slot holds, else the do-nothing base (also when
// no engine runs).
PlayerServices& CurrentPlayerServices();
// Null when the slot is empty or no engine runs.
const AccountTables* CurrentAccountTables();

}  // namespace Model
