// The hero details popup as the menus tutorial's hero details tour leads
// through it: its message panels, the parts it lifts, the skill book's
// cards and loadout slots, the perks panel's entries and slots, and the
// level-up button and panel. The popup is the tour's view while it is
// shown.
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/tutorials/tutorial_highlight_component_handler.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/links/menus_shell_links.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/skill_book/skillbook_slot.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus {

namespace {

// A missing object gives the zero vector, which a caller cannot tell from a part that really
// stands at the origin.
engine::Vec3 PositionOf(const engine::Object* object) {
  return object != nullptr ? object->GetTransform().Position() : engine::Vec3{};
}

// For refs to components, which reach their transform through their object. A ref to an object
// itself is passed as a raw pointer, so that the overload above takes it.
template <class C>
engine::Vec3 PositionOf(const engine::Ref<C>& component) {
  const C* shown = component.Get();
  return shown != nullptr ? shown->GetObject().GetTransform().Position() : engine::Vec3{};
}

// Null covers both a missing component and an object without a rect node, so callers need a single
// check.
const engine::RectNode* RectOf(const engine::Component* component) {
  return component != nullptr ? component->GetObject().Get<engine::RectNode>() : nullptr;
}

// Accepts null so that callers can hand over the result of a lookup directly.
void Lift(fight::TutorialHighlightComponentHandler* part, bool lifted) {
  if (part == nullptr) return;
  if (lifted) {
    part->AddHighlight();
  } else {
    part->RemoveHighlight();
  }
}

// The shown children of `container` that carry a C, first child first.
template <class C>
std::vector<C*> ShownEntries(const engine::Ref<engine::Object>& container) {
  // Built anew on each call, so an index is good only while the same children stay shown. With
  // children A, B and C and B hidden, index 0 is A and index 1 is C.
  std::vector<C*> entries;
  const engine::Object* parent = container.Get();
  if (parent == nullptr) return entries;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::Object& child = parent->Child(i);
    if (!child.ActiveSelf()) continue;
    // A shown child without a C is passed over too and takes up no index.
    if (C* entry = child.Get<C>()) entries.push_back(entry);
  }
  return entries;
}

template <class C>
C* At(const std::vector<C*>& entries, int index) {
  // The sign is tested before the cast, since -1 as a size_t would be a huge index. With three
  // entries, 0 to 2 give an entry, and -1 or 3 gives null.
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Null while the popup has no seated shell or the shell has no menus tutorial. The slot lives
// inside the tutorial manager, so it is looked up on each use and not kept.
Slot<tutorials::CharacterDetailsTutorialView>* PopupCharacterDetailsHandler::TourSlot() const {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
  return tutorial != nullptr ? &tutorial->m_CharacterDetails : nullptr;
}

// Filling the slot is what makes this popup the view that the tour drives; OnDisabled takes it
// back.
void PopupCharacterDetailsHandler::OnEnabled() {
  if (Slot<tutorials::CharacterDetailsTutorialView>* slot = TourSlot()) slot->Fill(*this);
}

void PopupCharacterDetailsHandler::OnDisabled() {
  Slot<tutorials::CharacterDetailsTutorialView>* slot = TourSlot();
  // Clears the slot only while it still holds this popup. If another view has filled it since,
  // hiding this one must not take that view away from the tour.
  if (slot != nullptr && slot->Get() == this) slot->Clear();
}

// A null or empty text id hides the panel, and any other id is translated and shown. Each panel is
// handled alone, so showing one does not hide another.
void PopupCharacterDetailsHandler::ShowMessage(MessagePanel panel, const char* textId) {
  engine::Ref<ui::InvalidActionMessageHandler>* message = nullptr;
  switch (panel) {
    case MessagePanel::CENTER:
      message = &m_CenterTutorialMessage;
      break;
    case MessagePanel::SKILLBOOK:
      message = &m_SkillbookTutorialMessage;
      break;
    case MessagePanel::PERK:
      message = &m_PerkTutorialMessage;
      break;
    case MessagePanel::PERK_PANEL:
      message = &m_PerkPanelTutorialMessage;
      break;
    case MessagePanel::HERO_LEVEL_UP:
      message = &m_HeroLevelUpTutorialMessage;
      break;
    case MessagePanel::HERO_LEVEL_UP_PANEL:
      message = &m_HeroLevelUpPanelTutorialMessage;
      break;
  }
  // Covers both a panel value that matches no case and a panel that was not built.
  ui::InvalidActionMessageHandler* shown = message != nullptr ? message->Get() : nullptr;
  if (shown == nullptr) return;
  // A null pointer must not reach the std::string constructor, so it becomes an empty id and takes
  // the hiding path.
  const std::string id = textId != nullptr ? textId : "";
  if (id.empty()) {
    shown->GetObject().SetActive(false);
    return;
  }
  // Shown until the tour hides it.
  shown->ShowMessage(GameUtils::GetTranslation(id), 0.0f);
}

void PopupCharacterDetailsHandler::ShowClickToContinue(bool show) {
  ui::kit::SetShown(m_ContainerClickToContinue, show);
}

// Each lift needs a matching call with lifted false to bring the part down again. A part that is
// not there is passed over.
void PopupCharacterDetailsHandler::Highlight(Part part, bool lifted) {
  switch (part) {
    case Part::HEROES_SCROLL:
      Lift(m_HeroesScroll.Get(), lifted);
      break;
    case Part::DECK:
      Lift(m_DeckContainer.Get(), lifted);
      break;
    case Part::PERKS:
      Lift(m_PerkContainer.Get(), lifted);
      break;
    case Part::LEVEL_UP_BUTTON: {
      // The other parts are held as highlight components already. This one is held as the button's
      // handler, so the highlight is looked up on the same object.
      const ButtonLevelUpHeroHandler* button = m_ButtonLevelUpHeroHandler.Get();
      Lift(button != nullptr ? button->GetObject().Get<fight::TutorialHighlightComponentHandler>() : nullptr, lifted);
      break;
    }
  }
}

// Zero vector when the marker is not set, and the same goes for the drag's end.
engine::Vec3 PopupCharacterDetailsHandler::HeroDragOrigin() const { return PositionOf(TransformHeroDragOrigin.Get()); }

engine::Vec3 PopupCharacterDetailsHandler::HeroDragEnd() const { return PositionOf(TransformHeroDragEnd.Get()); }

void PopupCharacterDetailsHandler::SetEditPerkInteractable(bool interactable) {
  // The field holds the button's rect node, so the button itself is fetched from the same object.
  // Without either, the call does nothing.
  const engine::RectNode* rect = m_EditPerkButton.Get();
  if (engine::Button* button = rect != nullptr ? rect->GetObject().Get<engine::Button>() : nullptr)
    button->SetInteractable(interactable);
}

bool PopupCharacterDetailsHandler::IsSkillbookOpen() const {
  const engine::Object* panel = m_ContainerSkillbookPanel.Get();
  // The tour layout points this panel at the book's own object, so the answer follows whether that
  // object is active.
  return panel != nullptr && panel->ActiveSelf();
}

std::vector<std::string> PopupCharacterDetailsHandler::SkillbookEntries() const {
  std::vector<std::string> ids;
  const PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  if (book == nullptr) return ids;
  for (const SkillbookSlot* card : ShownEntries<SkillbookSlot>(book->m_SkillbookContentContainer)) {
    // A card without a skill still adds an empty string, which keeps the list in step with the
    // indexes that SkillbookEntryPosition and HighlightSkillbookEntry take. If the second of three
    // shown cards has none, the third is still index 2.
    ids.push_back(card->m_SkillDef != nullptr ? card->m_SkillDef->m_Id : std::string());
  }
  return ids;
}

engine::Vec3 PopupCharacterDetailsHandler::SkillbookEntryPosition(int index) const {
  const PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  if (book == nullptr) return {};
  // The index counts shown cards only, in child order. One out of range ends in the zero vector.
  const SkillbookSlot* card = At(ShownEntries<SkillbookSlot>(book->m_SkillbookContentContainer), index);
  return card != nullptr ? card->GetObject().GetTransform().Position() : engine::Vec3{};
}

void PopupCharacterDetailsHandler::HighlightSkillbookEntry(int index, bool lifted) {
  const PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  if (book == nullptr) return;
  // The index is resolved again on every call, so a lifted card has to be lowered before the shown
  // cards change, or the same index may reach a different card.
  const SkillbookSlot* card = At(ShownEntries<SkillbookSlot>(book->m_SkillbookContentContainer), index);
  // The highlight comes from the card template, to which the tour layout adds it.
  Lift(card != nullptr ? card->GetObject().Get<fight::TutorialHighlightComponentHandler>() : nullptr, lifted);
}

std::string PopupCharacterDetailsHandler::SelectorSlotSkill(int index) const {
  const PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  // Loadout slots are indexed straight from the book's list, with hidden ones counted, unlike the
  // cards. An empty result can mean no book, an index out of range or a slot without a skill.
  if (book == nullptr || index < 0 || index >= static_cast<int>(book->m_SkillSelectorSlots.size())) return {};
  const SkillSelectorSlot* slot = book->m_SkillSelectorSlots[static_cast<std::size_t>(index)].Get();
  return slot != nullptr && slot->m_SkillDef != nullptr ? slot->m_SkillDef->m_Id : std::string();
}

engine::Vec3 PopupCharacterDetailsHandler::SelectorSlotPosition(int index) const {
  const PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  // Uses the same indexing as SelectorSlotSkill, so one index names the same slot in both.
  if (book == nullptr || index < 0 || index >= static_cast<int>(book->m_SkillSelectorSlots.size())) return {};
  return PositionOf(book->m_SkillSelectorSlots[static_cast<std::size_t>(index)]);
}

// The book is a panel of the popup: while it is closed (the perks panel's
// wait) the popup's own close control, which stands in its place, closes
// the open panel.
const engine::RectNode* PopupCharacterDetailsHandler::SkillbookCloseButton() const {
  const PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  if (book != nullptr && IsSkillbookOpen()) return book->m_CloseButton.Get();
  const engine::Object* close = m_EscButton.Get();
  return close != nullptr ? close->Get<engine::RectNode>() : nullptr;
}

bool PopupCharacterDetailsHandler::IsPerkPanelOpen() const {
  const PanelPerksHandler* panel = m_PanelPerks.Get();
  return panel != nullptr && panel->IsShown();
}

int PopupCharacterDetailsHandler::PerkEntryCount() const {
  const PanelPerksHandler* panel = m_PanelPerks.Get();
  // Counts the entries by the same rule PerkEntryPosition uses, so its valid indexes run from 0 to
  // this count less one.
  return panel != nullptr ? static_cast<int>(ShownEntries<PerkEntryHandler>(panel->m_ContainerPerkEntries).size()) : 0;
}

engine::Vec3 PopupCharacterDetailsHandler::PerkEntryPosition(int index) const {
  const PanelPerksHandler* panel = m_PanelPerks.Get();
  if (panel == nullptr) return {};
  const PerkEntryHandler* entry = At(ShownEntries<PerkEntryHandler>(panel->m_ContainerPerkEntries), index);
  if (entry == nullptr) return {};
  // The drag starts on the entry's perk slot.
  return entry->m_PerkSlot.Get() != nullptr ? PositionOf(entry->m_PerkSlot)
                                            : entry->GetObject().GetTransform().Position();
}

engine::Vec3 PopupCharacterDetailsHandler::PerkSlotPosition(int index) const {
  const PanelPerksHandler* panel = m_PanelPerks.Get();
  // Perk slots are taken by their place in the panel's list, shown or not, so hiding one does not
  // shift the others.
  if (panel == nullptr || index < 0 || index >= static_cast<int>(panel->m_PerkSlots.size())) return {};
  return PositionOf(panel->m_PerkSlots[static_cast<std::size_t>(index)]);
}

engine::Task PopupCharacterDetailsHandler::ScrollUpPerks() {
  // Finishes only when the panel's own scroll has finished, or without waiting when there is no
  // panel.
  if (PanelPerksHandler* panel = m_PanelPerks.Get()) co_await panel->ScrollUpPerksCoroutine();
}

int PopupCharacterDetailsHandler::HeroLevel() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Zero stands for no level to report: no player data, no current hero, or a hero the player has
  // no instance of. The hero is checked for a value before it is used in the lookup.
  if (player == nullptr || !m_CurrentHero || player->GetHeroInstance(m_CurrentHero) == nullptr) return 0;
  return player->GetHeroLevel(m_CurrentHero);
}

const engine::RectNode* PopupCharacterDetailsHandler::LevelUpButton() const {
  return RectOf(m_ButtonLevelUpHeroHandler.Get());
}

bool PopupCharacterDetailsHandler::IsLevelUpPanelOpen() const {
  const PanelHeroLevelUpHandler* panel = m_PanelHeroLevelUp.Get();
  return panel != nullptr && panel->IsShown();
}

// Does not look at whether the panel is open, so a caller that needs the button on screen has to
// ask IsLevelUpPanelOpen as well.
const engine::RectNode* PopupCharacterDetailsHandler::LevelUpPanelButton() const {
  const PanelHeroLevelUpHandler* panel = m_PanelHeroLevelUp.Get();
  return panel != nullptr ? RectOf(panel->m_ButtonLevelUp.Get()) : nullptr;
}

}  // namespace menus
