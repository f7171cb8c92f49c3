// The look-ahead's guard over the passives it shares with the live match.
// A look-ahead resolves casts on copies of the characters, but a passive
// whose application changes nothing that a copy needs is shared, not copied
// (and the powers' passives stay on the live board). Applying such a
// passive's status effect still marks the passive itself: done damage,
// healing, shield, a status amount cast, and the latch of a condition. These
// marks are taken before the look-ahead and put back after it, so that the
// live passives, and the snapshots that show them, are as if no look-ahead
// had run. The characters' ultimates are shared too: casting one marks
// its holder's ultimate drawable, which is put back the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/combat/character_fwd.h"

namespace Raid {

class SimBoard;
class Skill;

class SharedPassiveMarks {
 public:
  // Remembers the marks of every passive of the characters (their own, their
  // powers' and those gained) and of both sides' powers on the board (which
  // may be null), and whether each character's ultimate is drawable. Reuses
  // its storage from one look-ahead to the next.
  void Take(const CharacterList& characters, const SimBoard* board);
  // Puts back what Take remembered.
  void Restore() const;

 private:
  struct Marks {
    Skill* m_Passive = nullptr;
    bool m_HasDoneDamage = false;
    bool m_HasDoneHealing = false;
    bool m_HasDoneShield = false;
    bool m_HasCastedStatusAmount = false;
    bool m_ConditionHasTriggered = false;
    int32_t m_CriticalHits = 0;
    int32_t m_Kills = 0;
  };
  struct UltimateMark {
    Skill* m_Ultimate = nullptr;
    bool m_Drawable = false;
  };
  void Add(const SkillPtr& passive);

  std::vector<Marks> m_Marks;
  std::vector<UltimateMark> m_Ultimates;
};

}  // namespace Raid
