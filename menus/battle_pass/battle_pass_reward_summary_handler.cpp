/*
 * Adds up the rewards of the paid rails and writes them as two texts. One set of tallies runs
 * through both passes, so the order of the steps in `SetupRewardsSummary` matters.
 */
#include "menus/battle_pass/battle_pass_reward_summary_handler.h"

#include "content/game_utils/loot_texts.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "ui/kit/controls.h"

namespace menus {

void BattlePassRewardSummaryHandler::SetupRewardsSummary(const Model::QXBattlePassData& pass) {
  Tallies tallies;
  CollectRailRewards(pass, 1, tallies);
  // Written before rail 2 is added: with 100 soft currency on rail 1 and 50 on rail 2, this text
  // counts 100 and the VIP text 150.
  ui::kit::SetText(m_PremiumSummaryText, SummaryText(tallies));
  // The VIP text lists both paid rails.
  CollectRailRewards(pass, 2, tallies);
  ui::kit::SetText(m_VIPSummaryText, SummaryText(tallies));
}

// Adds to the tallies without clearing them; a missing rail leaves them as they were.
void BattlePassRewardSummaryHandler::CollectRailRewards(const Model::QXBattlePassData& pass, int32_t rail,
                                                        Tallies& tallies) {
  if (!pass.m_Rails || rail < 0 || rail >= pass.RailCount()) return;
  for (const auto& slot : (*pass.m_Rails)[static_cast<std::size_t>(rail)].m_RailItems) {
    if (!slot.m_Reward) continue;
    const Model::QXBattlePassReward& reward = *slot.m_Reward;
    switch (reward.m_Type) {
      case Raid::ItemType::ASPECT:
        // Aspects and chests are listed by id, one entry per slot whatever its amount; a missing
        // id is entered as an empty string.
        tallies.aspectIds.push_back(reward.m_Id.value_or(""));
        break;
      case Raid::ItemType::HARD_CURRENCY:
        tallies.hard += reward.m_Amount;
        break;
      case Raid::ItemType::SOFT_CURRENCY:
        tallies.soft += reward.m_Amount;
        break;
      case Raid::ItemType::CHEST:
        tallies.chestIds.push_back(reward.m_Id.value_or(""));
        break;
      case Raid::ItemType::HERO_FRAGMENTS:
        tallies.heroFragments += reward.m_Amount;
        break;
      case Raid::ItemType::AVATAR:
        tallies.avatars += reward.m_Amount;
        break;
      case Raid::ItemType::EMOTE:
        tallies.emotes += reward.m_Amount;
        break;
      // Other reward types are left out of the summary.
      default:
        break;
    }
  }
}

std::string BattlePassRewardSummaryHandler::SummaryText(const Tallies& tallies) {
  return GameUtils::GetRewardsSummaryText(&tallies.chestIds, &tallies.aspectIds, tallies.soft, tallies.hard,
                                          tallies.heroFragments, tallies.emotes, tallies.avatars);
}

}  // namespace menus
