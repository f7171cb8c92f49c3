// `BattlePassState`: one player's progress in one battle pass: the highest
// tier bought, the experience per rail and the slots claimed per rail. A
// state with fewer entries than the pass has rails reads the missing rails
// as no experience and nothing claimed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/json/json_declare.h"

namespace Model {

class BattlePassState {
 public:
  struct ClaimedItems {
    int32_t Count() const { return static_cast<int32_t>(m_ClaimedItems.size()); }
    std::vector<int32_t> m_ClaimedItems;
  };

  virtual ~BattlePassState() = default;

  int32_t ExperienceOf(int32_t rail) const;
  bool IsClaimed(int32_t rail, int32_t slot) const;
  int32_t ClaimedCount(int32_t rail) const;
  // Grows the lists up to the rail, so that the rail can take experience
  // and claims.
  void EnsureRail(int32_t rail);

  int32_t m_Tier = 0;
  std::vector<int32_t> m_Experience;
  std::vector<ClaimedItems> m_Progressions;
};

template <class V, class R>
void BattlePassStateFields(V& visit, R& r) {
  visit("m_Tier", r.m_Tier);
  visit("m_Experience", r.m_Experience);
  visit("m_Progressions", r.m_Progressions);
}

RAID_JSON_DECLARE(BattlePassState::ClaimedItems)
RAID_JSON_DECLARE(BattlePassState)

}  // namespace Model
