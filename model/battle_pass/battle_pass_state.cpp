/*
 * Answers questions about a player's progress by rail index and grows the per-rail lists on
 * demand. The read methods accept any rail and treat one outside the lists as untouched, so only
 * code that writes into the lists must call EnsureRail first.
 */
#include "model/battle_pass/battle_pass_state.h"

#include <algorithm>

#include "sim/json/json_fields.h"

namespace Model {

int32_t BattlePassState::ExperienceOf(int32_t rail) const {
  if (rail < 0 || static_cast<std::size_t>(rail) >= m_Experience.size()) return 0;
  return m_Experience[static_cast<std::size_t>(rail)];
}

// Claims are kept as slot numbers in the order they were made, hence the linear search.
bool BattlePassState::IsClaimed(int32_t rail, int32_t slot) const {
  if (rail < 0 || static_cast<std::size_t>(rail) >= m_Progressions.size()) return false;
  const std::vector<int32_t>& claimed = m_Progressions[static_cast<std::size_t>(rail)].m_ClaimedItems;
  return std::find(claimed.begin(), claimed.end(), slot) != claimed.end();
}

int32_t BattlePassState::ClaimedCount(int32_t rail) const {
  if (rail < 0 || static_cast<std::size_t>(rail) >= m_Progressions.size()) return 0;
  return m_Progressions[static_cast<std::size_t>(rail)].Count();
}

void BattlePassState::EnsureRail(int32_t rail) {
  if (rail < 0) return;
  // Rail 2 needs three entries. The two lists are checked separately because their lengths may
  // differ, and neither is ever shortened.
  const std::size_t needed = static_cast<std::size_t>(rail) + 1;
  if (m_Experience.size() < needed) m_Experience.resize(needed, 0);
  if (m_Progressions.size() < needed) m_Progressions.resize(needed);
}

namespace {

template <class V, class R>
void ClaimedItemsFields(V& visit, R& r) {
  visit("m_ClaimedItems", r.m_ClaimedItems);
}

}  // namespace

RAID_JSON_RECORD(BattlePassState::ClaimedItems, ClaimedItemsFields)
RAID_JSON_RECORD(BattlePassState, BattlePassStateFields)

}  // namespace Model
