/*
 * Works out which of five claim states a reward is in, checking rail access, then claimability,
 * then past claims, and gives each state a short name.
 */
#include "menus/battle_pass/reward_claim_status.h"

#include <algorithm>

#include "menus/battle_pass/battlepass_track_math.h"
#include "model/battle_pass/qx_battle_pass.h"

namespace menus {

const char* ClaimStatusName(ClaimStatus status) {
  switch (status) {
    case ClaimStatus::BASE:
      return "base";
    case ClaimStatus::MAIN_CLAIMABLE:
      return "main";
    case ClaimStatus::SECONDARY_CLAIMABLE:
      return "secondary";
    case ClaimStatus::CLAIMED:
      return "claimed";
    case ClaimStatus::LOCKED:
      return "locked";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "base";
}

ClaimStatus RewardClaimStatus(const Model::QXBattlePassData& pass, const Model::QXBattlePassState& state, int32_t rail,
                              int32_t slot) {
  using battle_pass::kFreeRail;
  using battle_pass::kPremiumRail;
  using battle_pass::kVipRail;
  if (!pass.HasRailAccess(rail, state)) return ClaimStatus::LOCKED;
  if (pass.CanClaimSlot(slot, rail, state)) {
    if (pass.GetFirstUnclaimedSlot(rail, state) < slot) return ClaimStatus::SECONDARY_CLAIMABLE;
    if (rail == kFreeRail) return ClaimStatus::MAIN_CLAIMABLE;
    // The paid rails are compared together, and -1 marks a rail with no candidate. With premium
    // first at 5 and VIP first at 3, earliest is 3: premium 5 is secondary, VIP 3 is main. On a
    // tie both are main.
    int32_t earliest = -1;
    for (int32_t paid : {kPremiumRail, kVipRail}) {
      const int32_t first = pass.GetFirstUnclaimedSlot(paid, state);
      if (first != -1) earliest = earliest == -1 ? first : std::min(earliest, first);
    }
    return earliest != -1 && earliest < slot ? ClaimStatus::SECONDARY_CLAIMABLE : ClaimStatus::MAIN_CLAIMABLE;
  }
  if (pass.IsSlotClaimed(slot, rail, state)) return ClaimStatus::CLAIMED;
  return ClaimStatus::BASE;
}

}  // namespace menus
