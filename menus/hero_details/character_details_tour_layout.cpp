#include "menus/hero_details/character_details_tour_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fight/tutorials/tutorial_highlight_component_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/invalid_action_banner_layout.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CharacterDetailsControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// The tour shows one message at a time, under the panels it talks about.
constexpr engine::Vec2 kMessageAt{0.0f, -420.0f};

engine::Ref<ui::InvalidActionMessageHandler> Message(engine::Object& root, const char* name) {
  ui::InvalidActionMessageHandler& message = ui::BuildInvalidActionBanner(root, kMessageAt);
  message.GetObject().SetName(name);
  return &message;
}

}  // namespace

void BuildCharacterDetailsTour(engine::Object& root) {
  PopupCharacterDetailsHandler* h = root.Get<PopupCharacterDetailsHandler>();
  if (h == nullptr) return;
  if (PopupSkillbookHandler* book = root.GetInChildren<PopupSkillbookHandler>(true)) {
    h->m_PopupSkillbookHandler = book;
    h->m_ContainerSkillbookPanel = book->GetObject();
    // Every card of the book is made from its template, lift and all.
    if (engine::Object* card = book->m_SkillbookSlotTemplate.Get()) {
      auto& lift = card->Add<fight::TutorialHighlightComponentHandler>();
      lift.m_SortingOrder = kTourLiftSortingOrder;
    }
  }
  h->m_CenterTutorialMessage = Message(root, "CenterTutorialMessage");
  h->m_SkillbookTutorialMessage = Message(root, "SkillbookTutorialMessage");
  h->m_PerkTutorialMessage = Message(root, "PerkTutorialMessage");
  h->m_PerkPanelTutorialMessage = Message(root, "PerkPanelTutorialMessage");
  h->m_HeroLevelUpTutorialMessage = Message(root, "HeroLevelUpTutorialMessage");
  h->m_HeroLevelUpPanelTutorialMessage = Message(root, "HeroLevelUpPanelTutorialMessage");
  // Over the whole popup: a tap anywhere lands on it, not on a control.
  engine::Object& hint = kit::Panel(root, C::kClickToContinue, {0.0f, 0.0f}, kScreen, false);
  engine::Image& area = kit::Image(hint, "Area", {0.0f, 0.0f}, kScreen);
  area.SetColor(engine::Color::Clear());
  // A control of its own, that does nothing: the tap is the tour's.
  hint.Add<engine::Button>();
  kit::Label(hint, "Text", "TUTORIALS/TID_CLICK_ANYWHERE", {0.0f, -490.0f}, {900.0f, 60.0f});
  h->m_ContainerClickToContinue = hint;
}

}  // namespace menus
