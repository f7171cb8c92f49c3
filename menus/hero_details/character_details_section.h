// `CharacterDetailsSection`: the hero details' place among the menu shell's
// sections. The screen itself is the CHARACTER_DETAILS popup; the section
// hands the shell's set-up and back action to it.
#pragma once

#include "menus/links/section_screen.h"

namespace engine {
class Object;
}

namespace menus {

class CharacterDetailsSection : public SectionScreen {
 public:
  // Loads the shown variant again when the details are open.
  void Setup() override;
  // The details' back action; true without a details popup.
  bool Close() override;
};

void BuildCharacterDetailsSection(engine::Object& root);

}  // namespace menus
