/*
 * Collects the emote, aspect and skill copy ids of a pass into one record by asking the pass for
 * each list.
 */
#include "model/battle_pass/battle_pass_reward_ids.h"

#include "model/battle_pass/qx_battle_pass.h"

namespace Model {

BattlePassRewardIds RewardIdsOf(const QXBattlePassData& pass) {
  BattlePassRewardIds ids;
  ids.emoteIds = pass.GetEmoteRewardIds();
  ids.aspectIds = pass.GetHeroVariantRewardIds();
  ids.skillCopyIds = pass.GetSkillRewardIds();
  return ids;
}

}  // namespace Model
