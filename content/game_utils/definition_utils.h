// The members of the shared utility class that read definitions: which
// rarity's look an amount of a currency takes, what levelling a card costs,
// an element's colour and a hero's "cannot do that" line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "sim/records/enums.h"

class HeroDef;
class RarityDef;

namespace GameUtils {

// The copies and soft currency that raising a card costs; both -1 when
// there is nothing to raise.
struct UpgradeCost {
  int32_t copies = -1;
  int32_t softCost = -1;

  friend bool operator==(const UpgradeCost&, const UpgradeCost&) = default;
};

// With the loaded rarities ordered by rarity (ties keep their order), the
// last one whose threshold is not above the amount, the first one when
// even its threshold is; null without rarity definitions. The soft
// currency's threshold is `m_MinSoftCurrencyShop`, the hard currency's
// `m_MinHardCurrencyShop`, the hero orbs' `m_MinHeroOrbCurrencyShop`.
const RarityDef* GetRarityForShopPrice(int32_t amount, bool soft);
const RarityDef* GetRarityForHeroOrbPrice(int32_t amount);

// Raising a card of this rarity from level `from` to level `to`: the sum of
// the rarity's level steps from the larger of its first step's level and
// from + 1 up to `to`. (-1, -1) when `to` is below that start; a step past
// the rarity's list is a fault: one error line and (-1, -1).
UpgradeCost GetUpgradeCost(const RarityDef& rarity, int32_t from, int32_t to);
// The same with the rarity of a skill definition; an unknown skill throws
// Raid::KeyNotFoundError, a skill whose rarity is not loaded gives one error
// line and (-1, -1).
UpgradeCost GetUpgradeCost(const std::string& skillDefId, int32_t from, int32_t to);

// `m_ElementColor` of the first element definition of the element; white
// when there is none.
engine::Color GetElementColor(Raid::Element element);

// One of the hero's loaded "cannot do that" lines, at random, played only
// when no other line is playing; nothing when none is loaded.
void PlayCannotDoThatVoiceLine(const HeroDef& hero);

}  // namespace GameUtils
