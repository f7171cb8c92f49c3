/*
 * Works out which cyclic rewards a player has earned and may claim, and lists the fields of the
 * pass records for JSON. Slot numbers at or past a rail's slot count are cyclic slots: the
 * overrides handle those and hand the others to the template. Experience on rail 0 decides how
 * many rewards are earned, and m_CyclicRewardsClaimed in the player's state counts those taken.
 * ClaimSlotInto and ClaimNextCyclicReward both advance that one counter, so a reward taken through
 * one is gone for the other.
 */
#include "model/battle_pass/qx_battle_pass.h"

#include "model/json/device_clock.h"
#include "sim/json/json_fields.h"

namespace Model {

// Reads the clock on construction, so two default states built at different moments can differ in
// this member.
QXBattlePassState::QXBattlePassState() : m_LastQuestReceived(DateTimeOffset::FromUnixMs(DeviceUtcNowMs())) {}

int32_t QXBattlePassData::LastFreeSlotExperience() const { return GetSlotExperience(SlotCount(0) - 1, 0); }

bool QXBattlePassData::FreeRailFullyClaimed(const BattlePassState& state) const {
  return state.ClaimedCount(0) >= SlotCount(0);
}

// The overrides receive the base state type, but the counter belongs to QXBattlePassState. Another
// kind of state reads as zero claimed.
int32_t QXBattlePassData::CyclicClaimed(const BattlePassState& state) {
  const auto* game = dynamic_cast<const QXBattlePassState*>(&state);
  return game != nullptr ? game->m_CyclicRewardsClaimed : 0;
}

// There is no upper limit: with 30 slots, 29 is ordinary and 30 onwards is cyclic. A negative slot
// or an unknown rail is not cyclic, so the callers pass it to the template.
bool QXBattlePassData::IsCyclicSlot(int32_t slot, int32_t rail, const BattlePassState& /*state*/) const {
  if (rail < 0 || rail >= RailCount()) return false;
  return slot >= SlotCount(rail);
}

// Counts whole steps past the last free slot. With that slot at 3000 and a step of 500, 3499 earns
// 0, 3500 earns 1 and 4999 earns 1999 / 500 = 3. The zero test prevents a division by zero, and
// the subtraction runs in 64 bits so it cannot overflow.
int32_t QXBattlePassData::GetCyclicRewardsEarned(int32_t experience) const {
  const int32_t last = LastFreeSlotExperience();
  if (experience < last || m_CyclicRewardsDeltaExperience == 0) return 0;
  return static_cast<int32_t>((static_cast<int64_t>(experience) - last) / m_CyclicRewardsDeltaExperience);
}

int32_t QXBattlePassData::GetUnclaimedCyclicRewards(const QXBattlePassState& state) const {
  const int32_t earned = GetCyclicRewardsEarned(state.ExperienceOf(0));
  if (earned < 1) return 0;
  // The counter can exceed what the experience earns: 1 earned and 3 claimed gives -2, which is
  // reported as 0.
  const int32_t unclaimed = earned - state.m_CyclicRewardsClaimed;
  return unclaimed < 0 ? 0 : unclaimed;
}

// Gives the number of the next slot without checking that it is earned; 30 slots and 1 claimed
// give 31.
int32_t QXBattlePassData::GetNextCyclicSlot(int32_t rail, const QXBattlePassState& state) const {
  return SlotCount(rail) + state.m_CyclicRewardsClaimed;
}

// Cyclic slots are claimed strictly in order. With 30 slots, 3 earned and 1 claimed, two rewards
// are open but only slot 31 passes; 32 must wait until the counter moves.
bool QXBattlePassData::CanClaimSlot(int32_t slot, int32_t rail, const BattlePassState& state) const {
  if (!IsCyclicSlot(slot, rail, state)) return Base::CanClaimSlot(slot, rail, state);
  const int32_t claimed = CyclicClaimed(state);
  if (GetCyclicRewardsEarned(state.ExperienceOf(0)) - claimed < 1) return false;
  if (m_NeedsPrevious && !FreeRailFullyClaimed(state)) return false;
  return slot == claimed + SlotCount(rail);
}

// The last slot counts as passed only above its experience, so exactly 3000 still goes to the
// template. At 4999 with 30 slots the result is 30 + 3 - 1 = 32; at 3001 nothing cyclic is earned
// yet and it stays 29.
int32_t QXBattlePassData::GetCurrentSlot(int32_t rail, const BattlePassState& state) const {
  if (!IsPastLastSlot(rail, state)) return Base::GetCurrentSlot(rail, state);
  return SlotCount(0) + GetCyclicRewardsEarned(state.ExperienceOf(rail)) - 1;
}

bool QXBattlePassData::ClaimSlotInto(int32_t slot, int32_t rail, BattlePassState& state, RailSlot& claimed) const {
  if (!IsCyclicSlot(slot, rail, state)) return Base::ClaimSlotInto(slot, rail, state, claimed);
  auto* game = dynamic_cast<QXBattlePassState*>(&state);
  // All checks come before the first write, so a refused cyclic claim leaves both the state and
  // the output as they were.
  if (game == nullptr || !CanClaimSlot(slot, rail, state) || !m_CyclicRewards || m_CyclicRewards->empty()) return false;
  const int32_t before = game->m_CyclicRewardsClaimed;
  ++game->m_CyclicRewardsClaimed;
  // Uses the count from before the claim: with the last slot at 3000 and a step of 500, the first
  // reward gets 3000 and the second 3500.
  claimed.m_Value =
      static_cast<int32_t>(LastFreeSlotExperience() + static_cast<int64_t>(before) * m_CyclicRewardsDeltaExperience);
  // The list repeats by remainder. The index cannot be negative, because a cyclic slot is at least
  // SlotCount(rail) and CanClaimSlot requires it to equal that count plus the counter.
  claimed.m_Reward = (*m_CyclicRewards)[static_cast<std::size_t>(before) % m_CyclicRewards->size()];
  return true;
}

// Applies the same conditions as a cyclic ClaimSlotInto but takes no slot number. It therefore has
// to refuse a negative counter itself, which would become a huge index in the cast below.
std::optional<QXBattlePassReward> QXBattlePassData::ClaimNextCyclicReward(QXBattlePassState& state) const {
  const int32_t earned = GetCyclicRewardsEarned(state.ExperienceOf(0));
  if (earned < 0 || earned - state.m_CyclicRewardsClaimed < 1) return std::nullopt;
  if (m_NeedsPrevious && !FreeRailFullyClaimed(state)) return std::nullopt;
  if (!m_CyclicRewards || m_CyclicRewards->empty() || state.m_CyclicRewardsClaimed < 0) return std::nullopt;
  // The old count selects the reward: with 4 claimed and three rewards, 4 % 3 = 1 takes the second
  // one and the counter becomes 5.
  const int32_t before = state.m_CyclicRewardsClaimed++;
  return (*m_CyclicRewards)[static_cast<std::size_t>(before) % m_CyclicRewards->size()];
}

// Collects ids rail by rail in slot order and keeps duplicates. Rewards without an id are skipped,
// and cyclic and leaderboard rewards are not searched.
std::vector<std::string> QXBattlePassData::GetRewardIdsOfType(Raid::ItemType type) const {
  std::vector<std::string> ids;
  if (!m_Rails) return ids;
  for (const Rail& rail : *m_Rails) {
    for (const RailSlot& slot : rail.m_RailItems) {
      if (slot.m_Reward && slot.m_Reward->m_Type == type && slot.m_Reward->m_Id) ids.push_back(*slot.m_Reward->m_Id);
    }
  }
  return ids;
}

namespace {

template <class V, class R>
void RewardFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Id", r.m_Id);
  visit("m_Amount", r.m_Amount);
}

template <class V, class R>
void RankingRewardFields(V& visit, R& r) {
  visit("m_Start", r.m_Start);
  visit("m_End", r.m_End);
  visit("m_Items", r.m_Items);
  visit("m_CustomImage", r.m_CustomImage);
}

// The base state's fields are visited first through its own list, so a member added to
// BattlePassState belongs there and not here.
template <class V, class R>
void StateFields(V& visit, R& r) {
  BattlePassStateFields(visit, r);
  visit("m_DailyQuestPurchaseAmount", r.m_DailyQuestPurchaseAmount);
  visit("m_LastQuestPurchaseDay", r.m_LastQuestPurchaseDay);
  visit("m_LastQuestReceived", r.m_LastQuestReceived);
  visit("m_LeaderboardIndex", r.m_LeaderboardIndex);
  visit("m_CyclicRewardsClaimed", r.m_CyclicRewardsClaimed);
  visit("m_QuestData", r.m_QuestData);
}

template <class V, class R>
void DataFields(V& visit, R& r) {
  QXBattlePassData::Fields(visit, r);
}

}  // namespace

RAID_JSON_RECORD(QXBattlePassReward, RewardFields)
RAID_JSON_RECORD(QXBattlePassRankingReward, RankingRewardFields)
RAID_JSON_RECORD(QXBattlePassState, StateFields)
RAID_JSON_RECORD(QXBattlePassData, DataFields)

}  // namespace Model
