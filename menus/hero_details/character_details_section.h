// `CharacterDetailsSection`: the hero details' place among the menu shell's
// sections. The screen itself is the CHARACTER_DETAILS popup; the section
// hands the shell's set-up and back action to it.
#pragma once

#include "core/slots/slot.h"
#include "menus/links/section_screen.h"
#include "ui/kit/services.h"

namespace engine {
class Object;
}

namespace menus {

class HeroShellLinks;

struct CharacterDetailsSectionServices : ui::kit::Services<CharacterDetailsSectionServices> {
  // The menus shell's face to the hero screens: the hero details shown.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class CharacterDetailsSection : public SectionScreen, public CharacterDetailsSectionServices {
 public:
  explicit CharacterDetailsSection(const CharacterDetailsSectionServices& services = {})
      : CharacterDetailsSectionServices(services) {}

  // Loads the shown variant again when the details are open.
  void Setup() override;
  // The details' back action; true without a details popup.
  bool Close() override;
};

void BuildCharacterDetailsSection(engine::Object& root, const CharacterDetailsSectionServices& services);

}  // namespace menus
