/*
 * Maps the reward and claim models to JSON through one field visitor for each type, tied to it at
 * the end. The records nest: a UserRewardsResponse holds reward messages, these hold items and
 * chests, and a chest holds items again. A change to ItemResponseFields therefore reaches all of
 * these levels.
 */
#include "model/rewards/reward_models.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void ItemResponseFields(V& visit, R& r) {
  visit("type", r.type);
  visit("id", r.id);
  visit("amount", r.amount);
}

template <class V, class R>
void ChestResponseFields(V& visit, R& r) {
  visit("type", r.type);
  visit("id", r.id);
  visit("amount", r.amount);
  visit("elo", r.elo);
  // Optional, unlike the items of a RewardResponse, so code that reads the list must check for a
  // value first.
  visit("items", r.items);
}

template <class V, class R>
void ClaimDailyRewardsResponseFields(V& visit, R& r) {
  visit("time", r.time);
  visit("counter", r.counter);
  visit("reward", r.reward);
}

template <class V, class R>
void RewardResponseFields(V& visit, R& r) {
  // An enum here, while an item or a chest has a string under the same key.
  visit("type", r.type);
  visit("title", r.title);
  visit("description", r.description);
  visit("image", r.image);
  visit("params", r.params);
  visit("items", r.items);
  visit("chests", r.chests);
}

template <class V, class R>
void UserRewardsResponseFields(V& visit, R& r) {
  visit("rewards", r.rewards);
}

template <class V, class R>
void BattlepassUpdateResponseFields(V& visit, R& r) {
  visit("battlepassState", r.battlepassState);
  visit("item", r.item);
  visit("experienceGranted", r.experienceGranted);
}

template <class V, class R>
void TaskQuestsResponseFields(V& visit, R& r) {
  // Both quest lists have the JSON form of QuestData, so their inner keys carry the m_ prefix that
  // the keys here lack.
  visit("questData", r.questData);
  visit("weeklyQuestData", r.weeklyQuestData);
  visit("rewards", r.rewards);
  visit("battlepassUpdate", r.battlepassUpdate);
}

template <class V, class R>
void AchievementQuestsResponseFields(V& visit, R& r) {
  visit("quests", r.quests);
  visit("rewards", r.rewards);
}

template <class V, class R>
void BattlepassClaimRequestFields(V& visit, R& r) {
  visit("tier", r.tier);
  visit("slot", r.slot);
}

}  // namespace

// A new type needs a visitor above, a line here and a RAID_JSON_DECLARE in the header.
RAID_JSON_RECORD(ItemResponse, ItemResponseFields)
RAID_JSON_RECORD(ChestResponse, ChestResponseFields)
RAID_JSON_RECORD(ClaimDailyRewardsResponse, ClaimDailyRewardsResponseFields)
RAID_JSON_RECORD(RewardResponse, RewardResponseFields)
RAID_JSON_RECORD(UserRewardsResponse, UserRewardsResponseFields)
RAID_JSON_RECORD(BattlepassUpdateResponse, BattlepassUpdateResponseFields)
RAID_JSON_RECORD(TaskQuestsResponse, TaskQuestsResponseFields)
RAID_JSON_RECORD(AchievementQuestsResponse, AchievementQuestsResponseFields)
RAID_JSON_RECORD(BattlepassClaimRequest, BattlepassClaimRequestFields)

}  // namespace Model
