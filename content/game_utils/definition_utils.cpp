/*
 * Answers small questions about loaded definitions by reading them through GameData() and holding
 * no state of its own. The two price look-ups share one threshold walk and differ only in which
 * minimum they hand it. The upgrade cost by skill id resolves the skill's rarity and passes on to
 * the overload that sums that rarity's level steps.
 */
#include "content/game_utils/definition_utils.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/element_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/utils/sound.h"

namespace GameUtils {

namespace {

// The walk shared by the shop prices: the rarities in rarity order, with a
// strict comparison so that the sort is well defined (and ties stay in the
// database's order).
template <class Threshold>
const RarityDef* RarityForAmount(int32_t amount, Threshold threshold) {
  std::vector<const RarityDef*> rarities = GameData().GetAllRarities();
  if (rarities.empty()) return nullptr;
  // Sorts the local vector of pointers, so the database's own order stays untouched.
  std::stable_sort(rarities.begin(), rarities.end(),
                   [](const RarityDef* a, const RarityDef* b) { return a->m_Rarity < b->m_Rarity; });
  // Starting from the lowest rarity gives an amount below every minimum an answer too.
  const RarityDef* answer = rarities.front();
  for (const RarityDef* rarity : rarities) {
    // Stops at the first minimum above the amount, so minimums are expected to rise with rarity.
    // With minimums 0, 100 and 1000, an amount of 999 passes the first two, stops at the third and
    // yields the second.
    if (threshold(*rarity) > amount) break;
    answer = rarity;
  }
  return answer;
}

}  // namespace

const RarityDef* GetRarityForShopPrice(int32_t amount, bool soft) {
  return RarityForAmount(amount, [soft](const RarityDef& rarity) {
    return soft ? rarity.m_MinSoftCurrencyShop : rarity.m_MinHardCurrencyShop;
  });
}

const RarityDef* GetRarityForHeroOrbPrice(int32_t amount) {
  return RarityForAmount(amount, [](const RarityDef& rarity) { return rarity.m_MinHeroOrbCurrencyShop; });
}

UpgradeCost GetUpgradeCost(const RarityDef& rarity, int32_t from, int32_t to) {
  const std::vector<CostPerLevel>& steps = rarity.m_LevelProgression;
  if (steps.empty()) {
    GameLog::LogError("GetUpgradeCost: rarity " + rarity.m_Id + " has no level steps");
    return {};
  }
  const int64_t first = steps.front().m_Level;
  // Widened to 64 bits before adding one, so the largest int32_t level cannot overflow.
  const int64_t start = std::max(first, static_cast<int64_t>(from) + 1);
  if (to < start) return {};
  // An index into the steps, not a level, which relies on the list holding consecutive levels.
  // With a first step at level 2, raising from 2 to 3 gives start 3 and last 1, so only index 1 is
  // summed.
  const int64_t last = static_cast<int64_t>(to) - first;
  if (last >= static_cast<int64_t>(steps.size())) {
    GameLog::LogError("GetUpgradeCost: rarity " + rarity.m_Id + " has no level step for level " + std::to_string(to));
    return {};
  }
  // The sum has to start at explicit zeros, because a default UpgradeCost holds -1 in both fields.
  UpgradeCost cost{0, 0};
  for (int64_t index = start - first; index <= last; ++index) {
    const CostPerLevel& step = steps[static_cast<std::size_t>(index)];
    cost.copies += step.m_AmountCopies;
    cost.softCost += step.m_SoftCost;
  }
  GameLog::Log("Upgrade cost of rarity " + rarity.Name + ": " + std::to_string(cost.copies) + " copies, " +
               std::to_string(cost.softCost) + " soft currency");
  return cost;
}

UpgradeCost GetUpgradeCost(const std::string& skillDefId, int32_t from, int32_t to) {
  const RarityDef* rarity = GameData().GetSkillById(skillDefId).GetRarityDef();
  if (rarity == nullptr) {
    GameLog::LogError("GetUpgradeCost: the rarity of skill " + skillDefId + " is not loaded");
    return {};
  }
  return GetUpgradeCost(*rarity, from, to);
}

engine::Color GetElementColor(Raid::Element element) {
  const ElementDef* definition = GameData().GetElementDef(element);
  return definition != nullptr ? definition->m_ElementColor : engine::Color::White();
}

void PlayCannotDoThatVoiceLine(const HeroDef& hero) {
  if (!hero.m_LoadedVoicelinesDictionary) return;
  const std::vector<engine::AudioClipRef>* lines =
      hero.m_LoadedVoicelinesDictionary->Find(VoiceLineType::CANNOT_DO_THAT);
  if (lines != nullptr) PlayVoiceLine(*lines, false, false);
}

}  // namespace GameUtils
