// The raid perk shop: the pool of perks a raid run may offer, the shop drawn
// from it once per run by the stage's area, and the check of a set of
// purchases against shop, inventory and gold.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/values/culture_compare.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/intro_sort.h"

namespace Raid {

namespace {

// The rarities the shop is filled with, in the order of the table's columns.
constexpr std::array<RarityType, 4> kShopRarities = {RarityType::UNCOMMON, RarityType::RARE, RarityType::EPIC,
                                                     RarityType::LEGENDARY};

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A linear search by operator==. For optional strings two missing values compare equal, so a perk
// without a skill id matches a list that holds a missing id.
template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

int32_t RaidCost(const GameDatabase& database, RarityType rarity) { return database.GetRarity(rarity).m_PerkRaidCost; }

}  // namespace

// Gives a negative, zero or positive result by rarity, then type, then id. BuildRaidPerkPool sorts
// with it, so a change here also changes which perk a given random index picks.
int32_t Simulator::ComparePerks(const Perk& a, const Perk& b) {
  if (a.m_Rarity != b.m_Rarity) return a.m_Rarity < b.m_Rarity ? -1 : 1;
  if (a.m_Type != b.m_Type) return a.m_Type < b.m_Type ? -1 : 1;
  // The runtime's default comparison: a null id before any text.
  if (!a.m_Id || !b.m_Id) return a.m_Id ? 1 : (b.m_Id ? -1 : 0);
  // The ids are compared by culture rules, not byte by byte: "perk_a" sorts before "perk_B", where
  // a byte comparison would put the capital first.
  return CultureCompare(*a.m_Id, *b.m_Id);
}

// Collects what the run may still offer, stores the whole sorted list on the board and returns it
// split by rarity. A perk held in the inventory or worn by an ally is left out, and so is a rune
// unless some ally has its skill free.
Simulator::RaidPerkPools Simulator::BuildRaidPerkPool() {
  const GameDatabase& database = Database();
  SimBoard& board = *m_SimBoard;

  std::vector<std::string> ownedIds = board.m_RaidPerksInventory;
  std::vector<std::optional<std::string>> runedSkills;
  for (const std::string& id : board.m_RaidPerksInventory) {
    const Perk& perk = database.Perks().At(id);
    if (perk.m_Type == PerkType::RUNE) runedSkills.push_back(perk.m_SkillDefId);
  }

  std::vector<std::optional<std::string>> eligibleSkills;
  // A skill takes part only if its slot is filled, it carries no rune yet and no rune for it waits
  // in the inventory. A skill shared by two allies may be listed twice, which is harmless because
  // the list is only searched.
  const auto considerSkill = [&](const SkillPtr& skill) {
    if (skill == nullptr || !IsEmpty(skill->m_RuneId)) return;
    if (!Contains(runedSkills, skill->m_SkillDefId)) eligibleSkills.push_back(skill->m_SkillDefId);
  };
  for (const CharacterPtr& ally : board.m_AllyCharacters) {
    for (const std::optional<Perk>& perk : ally->m_Perks) {
      if (perk && perk->m_Id) ownedIds.push_back(*perk->m_Id);
    }
    for (const SkillPtr& skill : ally->m_Skills) considerSkill(skill);
    considerSkill(ally->m_Ultimate);
  }

  const SimConfig& config = Config();
  static const std::vector<std::string> kNoShopItems;
  const std::vector<std::string>& shopItemIds =
      config.m_RaidPVEConfig ? config.m_RaidPVEConfig->m_ShopPerks : kNoShopItems;

  std::vector<Perk> taken;
  for (const auto& [id, perk] : database.Perks()) {
    if (Contains(ownedIds, id)) continue;
    const bool item = perk.m_Type == PerkType::ITEM && Contains(shopItemIds, id);
    const bool rune =
        perk.m_Type == PerkType::RUNE && perk.m_ShowInRaids && Contains(eligibleSkills, perk.m_SkillDefId);
    if (item || rune) taken.push_back(perk.Clone());
  }
  // DrawShopPerk picks by position, so the list needs a fixed order for the same random numbers to
  // give the same shop.
  IntroSort(std::span<Perk>(taken), [](const Perk& a, const Perk& b) { return ComparePerks(a, b); });

  RaidPerkPools pools;
  // Creating the four lists first lets the loop below drop other rarities through find, and gives
  // callers an empty list where nothing qualified. COMMON perks thus stay in the board's pool but
  // never reach the shop.
  for (RarityType rarity : kShopRarities) pools[rarity];
  for (const Perk& perk : taken) {
    const auto pool = pools.find(perk.m_Rarity);
    if (pool != pools.end()) pool->second.push_back(perk);
  }
  board.m_RaidPerksPool = std::move(taken);
  return pools;
}

// Removes a random perk from the list and returns it, or nothing once the list is empty. A rune
// whose skill is already used is thrown away and the draw repeats, so one call may consume several
// random numbers.
std::optional<Perk> Simulator::DrawShopPerk(std::vector<Perk>& perks,
                                            std::vector<std::optional<std::string>>& usedSkillIds) {
  while (!perks.empty()) {
    const int32_t index = m_TolkRandom->Next(0, static_cast<int32_t>(perks.size()));
    Perk perk = std::move(perks.at(static_cast<std::size_t>(index)));
    perks.erase(perks.begin() + index);
    if (perk.m_Type == PerkType::RUNE && Contains(usedSkillIds, perk.m_SkillDefId)) continue;
    usedSkillIds.push_back(perk.m_SkillDefId);
    return perk;
  }
  return std::nullopt;
}

// Writes up to count perks from firstPosition on and returns how many it placed. The shop must
// already exist and be long enough, because the slots are written by index.
int32_t Simulator::PlaceShopPerks(std::vector<Perk>& perks, int32_t count, int32_t firstPosition,
                                  std::vector<std::optional<std::string>>& usedSkillIds) {
  std::vector<Perk>& shop = *m_SimBoard->m_RandomPerkShop;
  int32_t placed = 0;
  while (placed < count) {
    std::optional<Perk> perk = DrawShopPerk(perks, usedSkillIds);
    if (!perk) break;
    shop.at(static_cast<std::size_t>(firstPosition + placed)) = std::move(*perk);
    ++placed;
  }
  return placed;
}

void Simulator::FillRaidPerkShop() {
  SimBoard& board = *m_SimBoard;
  if (!Config().IsRaidPvE()) {
    board.m_RandomPerkShop.reset();
    return;
  }
  RaidPerkPools pools = BuildRaidPerkPool();
  const int32_t area = board.m_CurrentStage / RAID_AREA_SIZE;
  if (area < 0 || area >= static_cast<int32_t>(RAID_SHOP_PERKS_PER_RARITY.size())) {
    throw std::out_of_range("the raid shop has no composition for stage " + std::to_string(board.m_CurrentStage));
  }
  const std::array<int32_t, 4>& row = RAID_SHOP_PERKS_PER_RARITY[static_cast<std::size_t>(area)];
  int32_t total = 0;
  for (int32_t count : row) total += count;
  // The shop starts at the full size of the row, so PlaceShopPerks has slots to write to; the
  // unused tail is cut off at the end.
  board.m_RandomPerkShop = std::vector<Perk>(static_cast<std::size_t>(total));

  // Shared by all four columns, so a rune drawn as UNCOMMON also blocks a RARE rune for the same
  // skill.
  std::vector<std::optional<std::string>> usedSkillIds;
  int32_t placed = 0;
  for (std::size_t column = 0; column < kShopRarities.size(); ++column) {
    // Each column starts where the last one really ended, which leaves no gaps. With a row of 1,
    // 2, 2, 1 and only one RARE and no LEGENDARY perk, placed goes 1, 2, 4, 4 and the shop shrinks
    // from 6 to 4.
    placed += PlaceShopPerks(pools[kShopRarities[column]], row[column], placed, usedSkillIds);
  }
  board.m_RandomPerkShop->resize(static_cast<std::size_t>(placed));
}

// Returns the first failure met, in the order of the purchases, and looks at the gold last. It
// changes nothing; a null shop counts as one without perks.
ActionResult Simulator::ValidateRaidShopPurchases(const RaidPerkAssignment* purchases, int32_t gold,
                                                  const std::vector<std::string>& inventoryIds,
                                                  const std::vector<Perk>* shopPerks) const {
  if (purchases == nullptr || purchases->Empty()) return ActionResult::SUCCESS;
  const GameDatabase& database = Database();

  int64_t cost = 0;
  for (const auto& entry : *purchases) {
    const std::string& perkId = entry.first;
    const std::string& heroDefId = entry.second;
    if (perkId.empty()) return ActionResult::UNKNOWN_ERROR;
    if (heroDefId.empty()) return ActionResult::INVALID_PERK_TARGET;
    const Perk* inShop = nullptr;
    if (shopPerks != nullptr) {
      const auto found = std::find_if(shopPerks->begin(), shopPerks->end(),
                                      [&perkId](const Perk& perk) { return perk.m_Id == perkId; });
      if (found != shopPerks->end()) inShop = &*found;
    }
    // The shop is asked first, so a perk found there is charged even if it is also held. One found
    // only in the inventory is merely assigned and costs nothing.
    if (inShop != nullptr) {
      cost += RaidCost(database, inShop->m_Rarity);
    } else if (!Contains(inventoryIds, perkId)) {
      return ActionResult::PERK_NOT_IN_SHOP;
    }
    const Perk& perk = database.Perks().At(perkId);
    if (perk.m_Type == PerkType::RUNE) {
      const SkillCreationData& skill = database.Skills().At(perk.m_SkillDefId.value_or(std::string()));
      if (skill.m_HeroDefId != heroDefId) return ActionResult::INVALID_PERK_TARGET;
    }
  }

  int64_t sale = 0;
  // Held perks that are not assigned count as sold. The half price is rounded down for each perk
  // before adding, so two perks at 25 would bring 24, not 25.
  for (const std::string& id : inventoryIds) {
    if (purchases->ContainsKey(id)) continue;
    sale += RaidCost(database, database.Perks().At(id).m_Rarity) / 2;
  }
  return sale + gold < cost ? ActionResult::NOT_ENOUGH_GOLD : ActionResult::SUCCESS;
}

}  // namespace Raid
