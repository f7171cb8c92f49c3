// `SkillbookLink`: the skill book as the popups manager's slot hands it to
// the hero details: their skill book panel set up for the hero they show,
// and null while the menus or their hero details are not there.
#pragma once

#include <string>

#include "ui/popups/popup_slots.h"

namespace engine {
class Engine;
}

namespace menus {

class SkillbookLink : public ui::SkillbookSlot {
 public:
  explicit SkillbookLink(engine::Engine& engine) : engine_(engine) {}

  // The hero details object, its book set up and shown.
  engine::Object* ShowSkillbook(const std::string& heroId, const HeroDef* hero, bool eventMode) override;

 private:
  engine::Engine& engine_;
};

}  // namespace menus
