/*
 * Passes the menu shell's set-up and back actions on to the hero details popup. The popup is
 * looked up through `m_Heroes` on each call, since the section keeps no pointer; without one,
 * set-up does nothing.
 */
#include "menus/hero_details/character_details_section.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/hero_details/popup_character_details_handler.h"

namespace menus {

void CharacterDetailsSection::Setup() {
  PopupCharacterDetailsHandler* details = HeroDetailsOf(m_Heroes);
  if (details != nullptr && details->GetDisplayedVariant() != nullptr) {
    details->LoadVariant(details->GetDisplayedVariant(), details->m_CurrentHero);
  }
}

bool CharacterDetailsSection::Close() {
  PopupCharacterDetailsHandler* details = HeroDetailsOf(m_Heroes);
  // False keeps the shell on this section.
  return details == nullptr || details->CloseCharacterDetails();
}

void BuildCharacterDetailsSection(engine::Object& root, const CharacterDetailsSectionServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  root.Add<CharacterDetailsSection>(services);
}

}  // namespace menus
