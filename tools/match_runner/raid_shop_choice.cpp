/*
 * Builds the perk assignment for a raid run: the perks already held go in first, then each shop
 * perk is added on trial and taken out again if the simulator refuses the whole set. HeroFor picks
 * the receiver, and a turn counter shared by both passes spreads items over the local heroes.
 */
#include "tools/match_runner/raid_shop_choice.h"

#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/perk.h"
#include "sim/records/skill_creation_data.h"

namespace tools {

namespace {

// The hero definition id a perk goes to: a rune to the hero of its skill,
// an item to the local heroes in turn.
std::optional<std::string> HeroFor(const Raid::Perk& perk, const Raid::Simulator& simulator,
                                   const std::vector<std::string>& heroes, std::size_t& nextHero) {
  if (perk.m_Type == Raid::PerkType::RUNE) {
    // A rune without a skill, or with one the database lacks, has no receiver, and the caller
    // leaves it out.
    if (!perk.m_SkillDefId) return std::nullopt;
    const Raid::SkillCreationData* skill = simulator.Database().Skills().Find(*perk.m_SkillDefId);
    return skill == nullptr ? std::nullopt : skill->m_HeroDefId;
  }
  // Also keeps the remainder below from dividing by zero.
  if (heroes.empty()) return std::nullopt;
  // With two heroes, successive items go to the first, the second, then the first again.
  return heroes[nextHero++ % heroes.size()];
}

}  // namespace

std::optional<Raid::RaidPerkAssignment> ChooseRaidShopPurchases(const Raid::Simulator& simulator) {
  if (!simulator.Config().IsRaidPvE()) return std::nullopt;
  const Raid::SimBoard& board = *simulator.m_SimBoard;
  std::vector<std::string> heroes;
  for (const Raid::CharacterPtr& character : simulator.m_StageCharacters) {
    if (character->m_IsPlayer && character->m_IsHero && character->m_DefId) heroes.push_back(*character->m_DefId);
  }
  std::size_t nextHero = 0;
  Raid::RaidPerkAssignment purchases;
  for (const std::string& id : board.m_RaidPerksInventory) {
    const Raid::Perk* perk = simulator.Database().Perks().Find(id);
    // A held id that is unknown or already entered is passed over without using up a hero's turn.
    if (perk == nullptr || purchases.ContainsKey(id)) continue;
    if (std::optional<std::string> hero = HeroFor(*perk, simulator, heroes, nextHero)) purchases.Add(id, *hero);
  }
  if (board.m_RandomPerkShop) {
    for (const Raid::Perk& perk : *board.m_RandomPerkShop) {
      if (!perk.m_Id || purchases.ContainsKey(*perk.m_Id)) continue;
      // Works on a copy of the turn counter, so a refused item does not cost its hero the turn.
      std::size_t heroAfter = nextHero;
      const std::optional<std::string> hero = HeroFor(perk, simulator, heroes, heroAfter);
      if (!hero) continue;
      // Tried in place: a purchase the shop refuses is taken out again,
      // which leaves the others as they were.
      purchases.Add(*perk.m_Id, *hero);
      if (simulator.ValidateRaidShopPurchases(&purchases, board.m_Gold, board.m_RaidPerksInventory,
                                              &*board.m_RandomPerkShop) != Raid::ActionResult::SUCCESS) {
        purchases.Remove(*perk.m_Id);
        continue;
      }
      nextHero = heroAfter;
    }
  }
  if (purchases.Empty()) return std::nullopt;
  return purchases;
}

}  // namespace tools
