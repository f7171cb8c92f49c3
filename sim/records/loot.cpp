/*
 * Condenses a list of loot items into one total per kind, split by rarity for skill copies and
 * aspects, and finds the reward bracket an ELO value falls into. The two functions share no state
 * and only read their input.
 */
#include "sim/records/loot.h"

#include <array>
#include <string>

#include "sim/log.h"
#include "sim/values/int_math.h"

namespace Raid {
namespace {

constexpr int32_t kRarities = static_cast<int32_t>(RarityType::COUNT);

}  // namespace

// Groups come out in a fixed order, whatever the order of the items: soft currency, hero
// fragments, skill copies by rising rarity, then aspects by rising rarity. An absent or empty list
// gives no groups.
std::vector<Loot::LootGroup> Loot::GetLootGroups() const {
  std::vector<LootGroup> groups;
  if (!m_LootItems || m_LootItems->empty()) return groups;
  int32_t softCurrency = 0;
  int32_t heroFragments = 0;
  std::array<int32_t, kRarities> skillCopies{};
  std::array<int32_t, kRarities> aspects{};
  for (const LootItem& item : *m_LootItems) {
    switch (item.m_ItemType) {
      case ItemType::SOFT_CURRENCY:
        softCurrency = WrapAdd(softCurrency, item.m_Amount);
        break;
      case ItemType::HERO_FRAGMENTS:
        heroFragments = WrapAdd(heroFragments, item.m_Amount);
        break;
      case ItemType::SKILL_COPY:
      case ItemType::ASPECT: {
        const int32_t rarity = ToNumber(item.m_ItemRarity);
        // The enum may hold a number without a member, and COUNT itself (9) is one past the last
        // tally, so both ends are checked before indexing.
        if (rarity < 0 || rarity >= kRarities) {
          // The backend's number indexes past the per-rarity tallies: skip
          // the item rather than count it anywhere.
          Log::Error("Loot item of type " + std::to_string(ToNumber(item.m_ItemType)) + " has rarity " +
                     std::to_string(rarity) + " outside 0 to 8; it is left out of the loot summary");
          // Leaves the switch only; the loop goes on with the next item.
          break;
        }
        auto& tally = item.m_ItemType == ItemType::SKILL_COPY ? skillCopies : aspects;
        tally[static_cast<std::size_t>(rarity)] = WrapAdd(tally[static_cast<std::size_t>(rarity)], item.m_Amount);
        break;
      }
      // Item types other than these four do not appear in the summary.
      default:
        break;
    }
  }
  // Totals below 1 produce no group. STARTER merely fills the rarity field here, as currency and
  // fragments are summed without regard to rarity.
  if (softCurrency >= 1) groups.emplace_back(ItemType::SOFT_CURRENCY, RarityType::STARTER, softCurrency);
  if (heroFragments >= 1) groups.emplace_back(ItemType::HERO_FRAGMENTS, RarityType::STARTER, heroFragments);
  for (const auto& [type, tally] :
       {std::pair{ItemType::SKILL_COPY, &skillCopies}, std::pair{ItemType::ASPECT, &aspects}}) {
    for (int32_t rarity = 0; rarity < kRarities; ++rarity) {
      const int32_t amount = (*tally)[static_cast<std::size_t>(rarity)];
      if (amount >= 1) groups.emplace_back(type, static_cast<RarityType>(rarity), amount);
    }
  }
  return groups;
}

// Brackets must be sorted by rising m_ELO, because the walk stops at the first one not reached.
// With thresholds 0, 100 and 200, an elo of 150 passes 100, stops at 200 and gives index 1.
int32_t RewardPerELO::GetBracketIndex(const std::vector<RewardPerELO>& brackets, int32_t elo) {
  // Walked literally from position 1, an empty list would answer 0 and send
  // callers to an entry that does not exist; it has no bracket.
  if (brackets.empty()) return -1;
  // The first threshold is never compared, so an elo below it still gets bracket 0.
  std::size_t position = 1;
  while (position < brackets.size() && elo >= brackets[position].m_ELO) ++position;
  return static_cast<int32_t>(position) - 1;
}

}  // namespace Raid
