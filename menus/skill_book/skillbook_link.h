// `SkillbookLink`: the skill book as the popups manager's slot hands it to
// the hero details: their skill book panel set up for the hero they show,
// and null while the menus or their hero details are not there.
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "ui/popups/popup_slots.h"

namespace engine {
class Engine;
}

namespace menus {

class HeroShellLinks;

class SkillbookLink : public ui::SkillbookSlot {
 public:
  explicit SkillbookLink(engine::Engine& /*engine*/) {}

  // The seat of the menus shell's face to the hero screens, whose hero
  // details hold the book (none before: no book shown).
  void Hand(Slot<HeroShellLinks>* heroes) { heroes_ = heroes; }

  // The hero details object, its book set up and shown.
  engine::Object* ShowSkillbook(const std::string& heroId, const HeroDef* hero, bool eventMode) override;

 private:
  Slot<HeroShellLinks>* heroes_ = nullptr;
};

}  // namespace menus
