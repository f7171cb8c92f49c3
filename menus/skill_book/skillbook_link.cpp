#include "menus/skill_book/skillbook_link.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"

namespace menus {

engine::Object* SkillbookLink::ShowSkillbook(const std::string& heroId, const HeroDef* hero, bool eventMode) {
  const MenusManager* shell = MenusManager::Instance(engine_);
  PopupCharacterDetailsHandler* details = shell != nullptr ? HeroDetailsOf(*shell) : nullptr;
  if (details == nullptr || hero == nullptr) return nullptr;
  PopupSkillbookHandler* book = details->GetObject().GetInChildren<PopupSkillbookHandler>(true);
  if (book == nullptr) return nullptr;
  // The details' own hero record: the id alone does not say collectible.
  std::optional<Model::HeroId> shown = details->m_CurrentHero;
  if (shown && shown->m_Id.value_or("") != heroId) shown.reset();
  book->GetObject().SetActive(true);
  book->Setup(shown, *hero, eventMode);
  return &details->GetObject();
}

}  // namespace menus
