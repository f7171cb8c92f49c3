#include "menus/hero_details/character_details_section.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_details/popup_character_details_handler.h"

namespace menus {

namespace {

PopupCharacterDetailsHandler* Details(const engine::Component& section) {
  const MenusManager* shell = MenusManager::Instance(section.GetEngine());
  return shell != nullptr ? HeroDetailsOf(*shell) : nullptr;
}

}  // namespace

void CharacterDetailsSection::Setup() {
  PopupCharacterDetailsHandler* details = Details(*this);
  if (details != nullptr && details->GetDisplayedVariant() != nullptr) {
    details->LoadVariant(details->GetDisplayedVariant(), details->m_CurrentHero);
  }
}

bool CharacterDetailsSection::Close() {
  PopupCharacterDetailsHandler* details = Details(*this);
  return details == nullptr || details->CloseCharacterDetails();
}

void BuildCharacterDetailsSection(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  root.Add<CharacterDetailsSection>();
}

}  // namespace menus
