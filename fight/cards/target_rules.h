// The fight client's rules about characters as targets of a card: who a
// card without a chosen target may be dropped on, who stands next to whom,
// which characters a skill hits harder, which heroes still wait for a card
// this round and where a character stands on the stage. Plain functions
// over the simulator's characters, so that pointer targeting, the target
// preview and their tests share one piece of code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {
struct CharacterAction;
class Simulator;
class Skill;
}  // namespace Raid

namespace fight {

// Whether `b` stands right beside the first `a` of a side's line (ids in
// stage order). An id listed twice is judged by its first place only.
bool AreNeighbours(const std::vector<std::string>& line, const std::string& a, const std::string& b);

// Two different, living characters of one side that are neighbours in
// that side's line.
bool CharactersAreAdjacent(const Raid::Character* a, const Raid::Character* b, const std::vector<std::string>& line);

// The card kinds judged on an area of the board rather than a character.
bool IsAreaTargetType(Raid::TargetType type);
// The chosen-target kinds that look for an ally.
bool IsAllyTargetType(Raid::TargetType type);

// Whether a card whose skill needs no chosen target may be dropped on
// `target`, by the card's main kind: its caster for SELF, the caster's
// side for the ally areas, the other side for the enemy areas, a living
// ally just beside the caster on the stage for ADJACENT_ALLIES; nobody
// for any other kind.
bool IsValidTargetByMainType(Raid::TargetType mainType, const Raid::Character& caster, const Raid::Character& target,
                             const Raid::CharacterList& stage);

// Whether a skill hits the character harder, where `resistance` is the
// skill element's resistance against the character's element: a weakness
// alone makes it so, a fortification alone never; with both or neither the
// resistance (above 1) decides.
bool IsVulnerable(const Raid::Character& character, Raid::Decimal resistance);
// The same, with the resistance of the skill definition's element against
// the character's in the simulator's database (1 when either is unknown).
bool IsVulnerableToSkill(const Raid::Simulator* simulator, const Raid::Skill& skill, const Raid::Character& character);

// The character's place on the stage (by id); 255 when it is not there.
std::uint8_t GetByteIndexOfCharacter(const Raid::CharacterList& stage, const Raid::Character* character);

// Controlled heroes that are alive and not exhausted, less those that have
// a card on the timeline already.
int PendingCharacters(const Raid::CharacterList& controlled, std::size_t heroesWithChosenSkill);

// The first controlled hero, in board order, that is alive, not exhausted,
// shown in the scene and casts none of the attempted actions; none when no
// hero is pending.
Raid::CharacterPtr NextPendingCharacter(const Raid::CharacterList& controlled, std::size_t heroesWithChosenSkill,
                                        const std::vector<Raid::CharacterAction>& attempted,
                                        const std::function<bool(const Raid::Character&)>& isShown);

}  // namespace fight
