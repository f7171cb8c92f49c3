/*
 * Finds the skill book under the hero details' screen, shows it, then sets it up for the given
 * hero and hands back that screen; a missing link in the chain gives null and changes nothing.
 */
#include "menus/skill_book/skillbook_link.h"

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "ui/kit/services.h"

namespace menus {

engine::Object* SkillbookLink::ShowSkillbook(const std::string& heroId, const HeroDef* hero, bool eventMode) {
  const HeroShellLinks* shell = ui::kit::Seated(heroes_);
  HeroDetailsLinks* details = shell != nullptr ? shell->HeroDetails() : nullptr;
  if (details == nullptr || hero == nullptr) return nullptr;
  engine::Object& screen = details->Screen().GetObject();
  PopupSkillbookHandler* book = screen.GetInChildren<PopupSkillbookHandler>(true);
  if (book == nullptr) return nullptr;
  // The details' own hero record: the id alone does not say collectible.
  std::optional<Model::HeroId> shown = details->CurrentHero();
  // A record of another hero is dropped, so the book gets no copy that contradicts `heroId`; a
  // record without an id counts as the empty id.
  if (shown && shown->m_Id.value_or("") != heroId) shown.reset();
  book->GetObject().SetActive(true);
  book->Setup(shown, *hero, eventMode);
  return &screen;
}

}  // namespace menus
