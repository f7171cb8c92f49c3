// The claim status of one battle pass reward for the player's state: locked
// on a rail above the tier, claimable (the next one to take, or behind an
// earlier unclaimed reward), claimed, or not reached yet. The premium and
// VIP rails share one next reward.
#pragma once

#include <cstdint>

namespace Model {
class QXBattlePassData;
class QXBattlePassState;
}  // namespace Model

namespace menus {

enum class ClaimStatus : int32_t { BASE = 0, MAIN_CLAIMABLE = 1, SECONDARY_CLAIMABLE = 2, CLAIMED = 3, LOCKED = 4 };

const char* ClaimStatusName(ClaimStatus status);

ClaimStatus RewardClaimStatus(const Model::QXBattlePassData& pass, const Model::QXBattlePassState& state, int32_t rail,
                              int32_t slot);

}  // namespace menus
