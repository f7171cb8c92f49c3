/*
 * Builds rich text for chest contents and reward summaries. GetChestLootText formats one chest's
 * loot groups directly through LootLine. The summaries work in two stages: CollectRewards adds up
 * chests, heroes and given currencies in a RewardAccumulation, and FormatRewardsSummary turns that
 * into lines without looking at chests again. Chest loot depends on the player's best ELO, which
 * is read anew for each chest.
 */
#include "content/game_utils/loot_texts.h"

#include <optional>
#include <string_view>

#include "content/defs/chest_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/enum_names.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/slots/player_view.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "sim/values/ordered_dictionary.h"

namespace GameUtils {

namespace {

using Raid::ItemType;
using Raid::RarityType;

// Without a player view the loot is worked out for a rating of 0.
int32_t BestElo() {
  const PlayerView* player = FindCurrent(&ManagerSlots::player);
  return player != nullptr ? player->GetBestElo() : 0;
}

// "<color=#RRGGBB>" of the rarity's text colour (white without its
// definition).
std::string RarityColorTag(RarityType rarity) {
  const RarityDef* definition = GameData().GetRarityById(rarity);
  return DescriptionTextBuilder::GetColorTag(definition != nullptr ? definition->GetTextColorCode() : "FFFFFF");
}

// Guards the per-rarity arrays: only values 0 to 8 become an index, and for any other value the
// callers leave the reward out instead of writing outside the array.
std::optional<std::size_t> RarityIndex(RarityType rarity) {
  const auto index = static_cast<int32_t>(rarity);
  if (index < 0 || index >= static_cast<int32_t>(RewardAccumulation::kRarities)) return std::nullopt;
  return static_cast<std::size_t>(index);
}

struct CurrencyLook {
  std::string_view icon;
  std::string_view term;
};

// Holds an icon and a translation key for the three currencies only. The icon text ends in a
// space, so LootLine can put the amount right behind it; CountLine adds a space of its own, which
// is why currency lines in a summary show two.
std::optional<CurrencyLook> CurrencyLookOf(ItemType type) {
  switch (type) {
    case ItemType::HARD_CURRENCY:
      return CurrencyLook{"<sprite name=currency_hard> ", "MISC/TID_ELEMENTAL_CRYSTALS"};
    case ItemType::SOFT_CURRENCY:
      return CurrencyLook{"<sprite name=currency_soft> ", "MAIN_MENU/TID_TEXT_RUNE_STONES"};
    case ItemType::HERO_FRAGMENTS:
      return CurrencyLook{"<sprite name=currency_vanity> ", "HERO/TID_HERO_ORBS"};
    default:
      return std::nullopt;
  }
}

// An item type without a case gives an empty string, which GetChestLootText takes as "no line to
// add".
std::string LootLine(const Raid::Loot::LootGroup& group) {
  const std::string color = RarityColorTag(group.m_Rarity);
  switch (group.m_Type) {
    case ItemType::ASPECT:
      return color + "<sprite name=skin_rarity> " + std::to_string(group.m_Amount) + "  " +
             DescriptionTextBuilder::GetSkinRarityText(group.m_Rarity).value_or(std::string());
    case ItemType::HARD_CURRENCY:
    case ItemType::SOFT_CURRENCY:
    case ItemType::HERO_FRAGMENTS: {
      // Dereferencing is valid because these three case labels are exactly the types
      // CurrencyLookOf knows; a new currency has to be added in both places.
      const CurrencyLook look = *CurrencyLookOf(group.m_Type);
      // Amounts here are grouped by FormatNumber, so 1500 shows as "1 500", while the summaries
      // use std::to_string and show "1500".
      return color + std::string(look.icon) + FormatNumber("N0", group.m_Amount) + " </color> " +
             GetTranslation(look.term);
    }
    case ItemType::SKILL_COPY:
      return color + "<sprite name=fragment_icon> " + std::to_string(group.m_Amount) + "x </color> " +
             DescriptionTextBuilder::GetSkillRarityText(group.m_Rarity).value_or(std::string());
    default:
      return {};
  }
}

// "{0} <color=#CFCFCF>{1}</color> {2}" and its "x" form.
std::string CountLine(std::string_view icon, int64_t count, bool times, const std::string& name) {
  return std::string(icon) + " <color=#CFCFCF>" + std::to_string(count) + (times ? " x" : "") + "</color> " + name;
}

}  // namespace

std::string GetChestLootText(const ChestDef& chest, bool indented) {
  const std::optional<std::vector<Raid::Loot::LootGroup>> loot = chest.GetLootGroups(BestElo());
  if (!loot || loot->empty()) return {};
  std::string text;
  for (std::size_t i = 0; i < loot->size(); ++i) {
    const Raid::Loot::LootGroup& group = (*loot)[i];
    const std::string line = LootLine(group);
    if (!line.empty()) text += (indented ? "        " : "") + line;
    // The break goes between groups and not after the last, so the text does not end in a line
    // break as the summaries do.
    if (i + 1 < loot->size()) text += "\n";
  }
  return text;
}

RewardAccumulation CollectRewards(const std::vector<std::string>* chestIds, const std::vector<std::string>* heroIds,
                                  int64_t soft, int64_t hard, int64_t heroOrbs) {
  RewardAccumulation rewards;
  // Seeds the totals with the amounts given, so chest loot is added on top. The order of this list
  // is also the order of the currency lines in the summary.
  rewards.currencies = {
      {ItemType::SOFT_CURRENCY, soft}, {ItemType::HARD_CURRENCY, hard}, {ItemType::HERO_FRAGMENTS, heroOrbs}};
  // A linear search over three entries; a type that is not in the list changes nothing.
  const auto addCurrency = [&](ItemType type, int64_t amount) {
    for (auto& [kind, sum] : rewards.currencies) {
      if (kind == type) sum += amount;
    }
  };
  if (chestIds != nullptr) {
    for (const std::string& id : *chestIds) {
      const ChestDef* chest = GameData().FindChestById(id);
      if (chest == nullptr) {
        GameLog::LogError("A reward summary names the unknown chest " + id, true);
        // An unknown chest is logged and passed over, so the remaining ids still count.
        continue;
      }
      const auto loot = chest->GetLootGroups(BestElo());
      if (!loot) continue;
      for (const Raid::Loot::LootGroup& group : *loot) {
        const std::optional<std::size_t> rarity = RarityIndex(group.m_Rarity);
        switch (group.m_Type) {
          case ItemType::ASPECT:
            // A skin group carries no skin name here, so the name of its rarity value is listed,
            // such as "RARE".
            if (rarity) rewards.names[*rarity].emplace_back(DescriptionNames::NameOf(group.m_Rarity));
            break;
          case ItemType::HARD_CURRENCY:
          case ItemType::SOFT_CURRENCY:
          case ItemType::HERO_FRAGMENTS:
            addCurrency(group.m_Type, group.m_Amount);
            break;
          case ItemType::SKILL_COPY:
            // Copies of one rarity are summed over all chests: 2 from one chest and 1 from another
            // end up as a single line of 3.
            if (rarity) rewards.skillCopies[*rarity] += group.m_Amount;
            break;
          default:
            break;
        }
      }
    }
  }
  if (heroIds != nullptr) {
    for (const std::string& id : *heroIds) {
      const HeroVariantDef* variant = GameData().FindHeroVariantById(id);
      if (variant == nullptr) {
        GameLog::LogError("A reward summary names the unknown hero variant " + id, true);
        continue;
      }
      // A hero is filed under its variant's rarity with its translated name, next to the skin
      // entries from chests, so the summary prints both kinds in the same way.
      if (const auto rarity = RarityIndex(variant->m_Rarity)) {
        rewards.names[*rarity].push_back(GetTranslation(variant->m_NameTID));
      }
    }
  }
  return rewards;
}

// The order of the blocks here is the order on screen. Within skins and skill copies the array
// index is the rarity value, so lines run from the lowest rarity to the highest without sorting.
// Amounts of zero give no line, and an accumulation with nothing in it gives an empty string.
std::string FormatRewardsSummary(const RewardAccumulation& rewards, int64_t emotes, int64_t avatars) {
  std::string text;
  for (std::size_t index = 0; index < RewardAccumulation::kRarities; ++index) {
    const auto rarity = static_cast<RarityType>(index);
    for (const std::string& name : rewards.names[index]) {
      text += RarityColorTag(rarity) + "<sprite name=skin_rarity> " + name + "</color> " +
              DescriptionTextBuilder::GetSkinRarityText(rarity).value_or(std::string()) + "\n";
    }
  }
  if (emotes != 0) {
    text += CountLine("<sprite name=emote>", emotes, true, GetTranslation("MISC/TID_BUTTON_EMOTES")) + "\n";
  }
  if (avatars != 0) {
    text += CountLine("<sprite name=avatar>", avatars, true, GetTranslation("MAIN_MENU/TID_AVATAR")) + "\n";
  }
  for (const auto& [type, sum] : rewards.currencies) {
    if (sum == 0) continue;
    // Relies on the list holding only the three types that CollectRewards puts there; an
    // accumulation filled by hand must keep to them, since the optional is dereferenced unchecked.
    const CurrencyLook look = *CurrencyLookOf(type);
    text += CountLine(look.icon, sum, false, GetTranslation(look.term)) + "\n";
  }
  for (std::size_t index = 0; index < RewardAccumulation::kRarities; ++index) {
    if (rewards.skillCopies[index] == 0) continue;
    const auto rarity = static_cast<RarityType>(index);
    text += RarityColorTag(rarity) + "<sprite name=fragment_icon> " + std::to_string(rewards.skillCopies[index]) +
            "x </color> " + DescriptionTextBuilder::GetSkillRarityText(rarity).value_or(std::string()) + "\n";
  }
  return text;
}

// The same two stages with only chests as input; a null list gives an empty text.
std::string GetChestsLootSummary(const std::vector<std::string>* chestIds) {
  return FormatRewardsSummary(CollectRewards(chestIds, nullptr, 0, 0, 0), 0, 0);
}

// Emotes and avatars bypass the collecting stage because neither chests nor heroes add to them.
std::string GetRewardsSummaryText(const std::vector<std::string>* chestIds, const std::vector<std::string>* heroIds,
                                  int64_t soft, int64_t hard, int64_t heroOrbs, int64_t emotes, int64_t avatars) {
  return FormatRewardsSummary(CollectRewards(chestIds, heroIds, soft, hard, heroOrbs), emotes, avatars);
}

}  // namespace GameUtils
