// The loot texts of the shared utility class: one rich-text line per loot
// group of a chest, and reward summaries (chests, hero skins, currencies,
// emotes, avatars) of the battle pass and the progression road, each line
// with its icon and its rarity's colour.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/records/enums.h"

class ChestDef;

namespace GameUtils {

// What a summary shows, gathered from chests and heroes. Skill copies and
// names are kept for every rarity from STARTER to ULTIMATE, in rarity order.
struct RewardAccumulation {
  static constexpr std::size_t kRarities = 9;

  // SOFT_CURRENCY, HARD_CURRENCY and HERO_FRAGMENTS, in that order.
  std::vector<std::pair<Raid::ItemType, int64_t>> currencies;
  std::array<int64_t, kRarities> skillCopies{};
  std::array<std::vector<std::string>, kRarities> names;
};

// One line per loot group of the chest for the signed-in player's best
// rating, joined by "\n"; "" without loot. `indented` puts eight spaces in
// front of each line.
std::string GetChestLootText(const ChestDef& chest, bool indented);

// The rewards of the chests and heroes (either list may be absent) on top
// of the currencies given.
RewardAccumulation CollectRewards(const std::vector<std::string>* chestIds, const std::vector<std::string>* heroIds,
                                  int64_t soft, int64_t hard, int64_t heroOrbs);
// Skins, emotes, avatars, currencies and skill copies, one line each, each
// ending in "\n".
std::string FormatRewardsSummary(const RewardAccumulation& rewards, int64_t emotes, int64_t avatars);
std::string GetChestsLootSummary(const std::vector<std::string>* chestIds);
std::string GetRewardsSummaryText(const std::vector<std::string>* chestIds, const std::vector<std::string>* heroIds,
                                  int64_t soft, int64_t hard, int64_t heroOrbs, int64_t emotes, int64_t avatars);

}  // namespace GameUtils
