// `DrawnGameplay`: what the fight-decided part of a card face was last drawn
// from, so that drawing the same card again can keep the parts that only
// the skill and its owner's stats decide (combat values, description,
// keyword buttons, effect cards). It holds the skill drawn, a copy of it
// as it was at the drawing, both stat records and the text language. A copied
// face has widgets of its own: the copy of a DrawnGameplay remembers
// nothing.
#pragma once

#include <memory>
#include <vector>

#include "sim/combat/character_fwd.h"

namespace Raid {
class CharacterStats;
class Skill;
}  // namespace Raid

namespace core {
class TextTable;
}

namespace fight {

// Every member of the two skills that a card's texts and badges can read
// the same (collectible data by identity). Left out are the counters a
// match changes and no card shows: the cooldown left, whether the card may
// be drawn, and what the last cast did (damage, healing, shield, critical
// hits, kills, status amounts).
bool SameShownSkill(const Raid::Skill& a, const Raid::Skill& b);

class DrawnGameplay {
 public:
  DrawnGameplay();
  DrawnGameplay(const DrawnGameplay& /*other*/);
  DrawnGameplay& operator=(const DrawnGameplay& other);
  ~DrawnGameplay();

  // The same skill object, the same as SameShownSkill finds it, with the
  // same stats, widgets, settings, text table and text language as the
  // remembered drawing; false when none is remembered.
  // `widgets`: the face's widgets those parts write and the settings they
  // read, as the face names them at the drawing. `texts`: the table the
  // face's texts are read from now (null: none).
  bool Matches(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
               const Raid::CharacterStats& statChanges, const std::vector<const void*>& widgets, float tooltipScale,
               core::TextTable* texts) const;
  void Remember(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                const Raid::CharacterStats& statChanges, std::vector<const void*> widgets, float tooltipScale,
                core::TextTable* texts);
  void Forget();

 private:
  struct Inputs;
  std::unique_ptr<Inputs> inputs_;
};

}  // namespace fight
