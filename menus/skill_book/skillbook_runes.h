// The runes a hero's skills can carry, as the skill book lists them: one
// entry per rune a skill names, in the order of the content's skills, each
// with an even share of its skill's runes as the chance that a copy of the
// skill comes with it.
#pragma once

#include <vector>

class HeroDef;
class RuneDef;
class SkillDef;

namespace menus {

struct HeroRune {
  const SkillDef* skill = nullptr;
  const RuneDef* rune = nullptr;
  int chance = 0;  // percent, rounded down
};

std::vector<HeroRune> HeroRunes(const HeroDef& hero);

}  // namespace menus
