/*
 * Gathers a skill's resolvable runes before adding an entry for them, since the share in each
 * entry needs their final count.
 */
#include "menus/skill_book/skillbook_runes.h"

#include "content/defs/hero_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"

namespace menus {

std::vector<HeroRune> HeroRunes(const HeroDef& hero) {
  std::vector<HeroRune> runes;
  for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) {
    if (skill == nullptr || skill->m_ParentHero.m_Id != hero.m_Id) continue;
    std::vector<const RuneDef*> carried;
    for (const auto& link : skill->m_Runes) {
      if (const RuneDef* rune = link.Get()) carried.push_back(rune);
    }
    for (const RuneDef* rune : carried) {
      // Integer division rounds down: three runes get 33 each. An empty `carried` does not reach
      // it.
      runes.push_back({skill, rune, 100 / static_cast<int>(carried.size())});
    }
  }
  return runes;
}

}  // namespace menus
