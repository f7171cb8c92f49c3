// Forward declarations of the two shared match objects and the containers
// they travel in. A character or a skill is one object that several lists of
// a match refer to at once (a card sits in a deck, then a hand; a character
// is on the board and in the stage list), so they are held by shared_ptr;
// copies that must be independent are made with Clone.
#pragma once

#include <memory>
#include <vector>

namespace Raid {

class Character;
class Skill;

using CharacterPtr = std::shared_ptr<Character>;
using CharacterList = std::vector<CharacterPtr>;
using SkillPtr = std::shared_ptr<Skill>;
using SkillList = std::vector<SkillPtr>;

}  // namespace Raid
