// The enemy's target choice: the weakest (or second weakest) character of
// a side by current health, as the prediction of a round sees them.

#include "sim/character.h"
#include "sim/intro_sort.h"
#include "sim/simulator.h"

namespace Raid {

namespace {

// Whether a character is among those a search looks at.
bool Matches(const Character& candidate, bool enemiesOfCaster, bool includeCaster, bool includeDead,
             const Character& caster) {
  // The inner comparison is true when the two are on opposite sides, and it must agree with the
  // flag. For a player caster and a non-player candidate it gives true, so the candidate stays
  // with enemiesOfCaster true and drops out with it false.
  if ((candidate.m_IsPlayer != caster.m_IsPlayer) != enemiesOfCaster) return false;
  // Compares ids rather than addresses, so another object carrying the caster's id counts as the
  // caster too.
  if (!includeCaster && candidate.m_Id == caster.m_Id) return false;
  return includeDead || candidate.m_IsAlive;
}

}  // namespace

CharacterPtr Simulator::FindLowestHealthCharacter(bool enemiesOfCaster, bool includeCaster, bool includeDead,
                                                  const Character& caster, const CharacterList& characters) {
  CharacterPtr lowest;
  for (const CharacterPtr& candidate : characters) {
    if (candidate == nullptr || !Matches(*candidate, enemiesOfCaster, includeCaster, includeDead, caster)) continue;
    // Strictly less, so the earliest in list order wins a tie: healths 30, 20, 20 pick the middle
    // one.
    if (lowest == nullptr || candidate->m_CurHP < lowest->m_CurHP) lowest = candidate;
  }
  return lowest;
}

CharacterPtr Simulator::FindSecondLowestHealthCharacter(bool enemiesOfCaster, bool includeCaster, bool includeDead,
                                                        const Character& caster, const CharacterList& characters) {
  // A separate list is sorted, which leaves the order of characters as the caller passed it. An
  // empty result gives null.
  CharacterList matching;
  for (const CharacterPtr& candidate : characters) {
    if (candidate != nullptr && Matches(*candidate, enemiesOfCaster, includeCaster, includeDead, caster)) {
      matching.push_back(candidate);
    }
  }
  if (matching.empty()) return nullptr;
  // Equal healths compare as 0, so their relative order is whatever IntroSort leaves.
  IntroSort(std::span<CharacterPtr>(matching), [](const CharacterPtr& a, const CharacterPtr& b) {
    return a->m_CurHP < b->m_CurHP ? -1 : (a->m_CurHP > b->m_CurHP ? 1 : 0);
  });
  // A lone match is returned as its own runner-up. The second place is by position, not by
  // distinct value: healths 10, 10, 25 return a character with 10.
  return matching.size() == 1 ? matching[0] : matching[1];
}

CharacterPtr Simulator::FindCharacterById(const Character* character, const CharacterList& characters) {
  if (character == nullptr) return nullptr;
  for (const CharacterPtr& candidate : characters) {
    // Matching by id finds this list's own entry even when the argument points to an object
    // outside the list.
    if (candidate != nullptr && candidate->m_Id == character->m_Id) return candidate;
  }
  return nullptr;
}

}  // namespace Raid
