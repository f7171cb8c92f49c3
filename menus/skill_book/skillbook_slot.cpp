/*
 * Keeps one card of the book in step with what it shows, and turns pointer events into equipping
 * or details. Both set-ups end in the longer `Setup`, which dresses the face for the caster's
 * level and lights the marks; `Clear` empties the card for reuse. A drag runs from `OnEquipStart`
 * through `OnEquipMove` to `OnEquipDrop`, with `m_IsDragging` as the gate: a refused start leaves
 * it false and the later steps do nothing. `OnEquipEnd` undoes the drag's looks on the card, the
 * scroll view and the book's drag copy, then hands the loadout slot under the pointer to
 * `TryToEquipOntoSlot`.
 */
#include "menus/skill_book/skillbook_slot.h"

#include <vector>

#include "content/convert/sim_data_converter.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/skill_book/skillbook_slot_drag.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/layout/scroll_rect_snap_controller.h"

namespace menus {

namespace {

// The step of the menus tutorial at which a card's details may open.
constexpr int kTutorialDetailsStep = 2;

// An event puts the heroes at the tournament's level in place of the player's own; level 1 stands
// in when the source is absent.
int StatsLevel(bool eventMode) {
  if (eventMode) {
    const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
    return tournament != nullptr ? tournament->m_Level : 1;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_Level : 1;
}

// The perks' stats of the hero the details show.
Raid::CharacterStats PerkStats(const Slot<HeroShellLinks>* heroes) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroShellLinks* shell = ui::kit::Seated(heroes);
  const HeroDetailsLinks* details = shell != nullptr ? shell->HeroDetails() : nullptr;
  // Default stats when there is no player or no hero details to name the hero.
  if (player == nullptr || details == nullptr) return Raid::CharacterStats();
  return player->GetPerkStats(details->CurrentHero());
}

}  // namespace

SkillbookSlot::SkillbookSlot(const SkillbookSlotServices& services) : SkillbookSlotServices(services) {
  RegisterCalls();
}

// The card shown, its drag and the scroll view taken at the set-up belong
// to each instance.
SkillbookSlot::SkillbookSlot(const SkillbookSlot& other)
    : engine::Component(other), SkillbookSlotRefs(other), SkillbookSlotServices(other) {}

void SkillbookSlot::RegisterCalls() {
  RegisterCall("OnClickMobileButtonEquip", &SkillbookSlot::OnClickMobileButtonEquip);
  RegisterCall("OnClickMobileButtonOpen", &SkillbookSlot::OnClickMobileButtonOpen);
}

bool SkillbookSlot::InEventMode() const {
  const PopupSkillbookHandler* book = m_PopupHandler.Get();
  return book != nullptr && book->IsEventMode();
}

void SkillbookSlot::Setup(const SkillInstance& card, bool unlocked, bool equipped, PopupSkillbookHandler& book,
                          bool canEquip) {
  m_PopupHandler = &book;
  m_SkillInstance = card;
  m_CanEquip = canEquip;
  const SkillDef* skill = card.m_SkillDef;
  // The card and its book are already recorded here, but nothing is drawn for a card whose
  // definition does not resolve.
  if (skill == nullptr) return;
  const bool eventMode = book.IsEventMode();
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // In an event the player's copies and new flags do not count, so they read as zero and false.
  const int copies = !eventMode && player != nullptr ? player->GetSkillCopies(skill->m_Id) : 0;
  // Levels up to 9 have a next level to pay for; level 10, or a skill without progression, gives
  // -1.
  const int needed = card.m_Level <= 9 && skill->m_HasLevelProgression ? skill->GetCopiesForLevel(card.m_Level) : -1;
  m_IsNew = !eventMode && player != nullptr && player->IsSkillNew(card.GetId());
  // A skill without a next level asks for no copies (-1) and has nothing to do.
  m_ToDo = needed != -1 && copies >= needed && card.m_Level != 10;
  Setup(*skill, unlocked, card.m_Level, copies, needed, equipped, book, canEquip);
}

void SkillbookSlot::Setup(const SkillDef& skill, bool unlocked, int level, int copies, int copiesNeeded, bool equipped,
                          PopupSkillbookHandler& book, bool canEquip) {
  m_PopupHandler = &book;
  // The phone's drag needs the scroll view to pass flat gestures on to, and the template has none
  // to give.
  if (auto* drag = GetObject().Get<SkillbookSlotDrag>()) drag->m_ScrollRect = book.m_SkillbookScrollRect;
  engine::ScrollView* scroll = book.m_SkillbookScrollRect.Get();
  m_ScrollRectSnapController = scroll != nullptr ? scroll->GetObject().Get<ui::ScrollRectSnapController>() : nullptr;
  m_SkillDef = &skill;
  m_Copies = copies;
  m_CopiesNeeded = copiesNeeded;
  const bool eventMode = book.IsEventMode();
  if (fight::SkillVisualsHandler* face = m_Visuals.Get()) {
    const Raid::SkillPtr sim = m_SkillInstance ? m_SkillInstance->ToSimSkill() : SimDataConverter::CreateSkill(skill);
    const HeroDef* hero = book.m_HeroDef;
    const Raid::CharacterStats caster =
        hero != nullptr ? hero->GetStatsAtLevel(StatsLevel(eventMode)) : Raid::CharacterStats();
    if (sim != nullptr) {
      face->SetupVisuals(*sim, GameUtils::IsMobile(), false, false);
      face->SetupGameplay(sim, caster, PerkStats(m_Heroes), -1);
    }
    // The set-up shows the keyword cards of a skill that has some; in the
    // book they show only while the pointer rests on the card.
    ui::kit::SetShown(face->m_ContainerTooltips, false);
  }
  m_Unlocked = unlocked;
  m_Level = level;
  MakeEquipped(equipped);
  m_Upgradeable = false;
  m_CanEquip = canEquip;
  if (!equipped && !canEquip) MakeNotSelected();
  ui::kit::SetShown(m_ContainerNewFlag, m_IsNew && unlocked);
  // The other `Setup` works out the to-do without looking at `unlocked`, so a locked card drops it
  // here.
  if (!unlocked) m_ToDo = false;
  ui::kit::SetShown(m_ToDoBubble, m_ToDo);
  // The -1 test matters because 0 copies would pass `copies >= -1`. With 5 copies of 4 needed, an
  // unlocked card of level 3 is upgradeable; at level 10 it is not.
  if (!eventMode) m_Upgradeable = copies >= copiesNeeded && level <= 9 && unlocked && copiesNeeded != -1;
  ui::kit::SetShown(m_ContainerUpgradeable, m_Upgradeable);
  if (fight::SkillVisualsHandler* face = m_Visuals.Get()) face->Desaturate(!unlocked);
}

// Two sides of a drag are ended: `OnEquipEnd` puts the card, the scroll view and the highlight
// back without equipping, and `Cancel` resets the drag component, which keeps flags of its own.
// The book reference stays.
void SkillbookSlot::Clear() {
  if (m_IsDragging) OnEquipEnd(nullptr);
  if (auto* drag = GetObject().Get<SkillbookSlotDrag>()) drag->Cancel();
  m_SkillInstance.reset();
  m_SkillDef = nullptr;
  m_Unlocked = false;
  m_Upgradeable = false;
  m_IsEquipped = false;
  m_IsNew = false;
  m_CanEquip = false;
  m_ToDo = false;
  m_Level = 0;
  m_Copies = 0;
  m_CopiesNeeded = -1;
  ui::kit::SetShown(m_ContainerMobileButtons, false);
}

// The flag is set even without a mark object, but the art is then left untinted. An equipped
// card's art is darkened to 150/255, about 0.59, and goes back to 1 when unequipped.
void SkillbookSlot::MakeEquipped(bool equipped) {
  m_IsEquipped = equipped;
  engine::Object* mark = m_ContainerEquipped.Get();
  if (mark == nullptr) return;
  mark->SetActive(equipped);
  const float g = equipped ? kEquippedGrey : 1.0f;
  if (engine::Image* art = m_ArtImage.Get()) art->SetColor({g, g, g, 1.0f});
}

void SkillbookSlot::MakeNotSelected() { ui::kit::SetShown(m_ContainerEquipped, false); }

// Needs the card's instance to tell the player's data which card was seen; the flag and sign of
// this card go out either way.
void SkillbookSlot::UnflagAsNew() {
  if (Model::PlayerData* player = GameUtils::GetPlayerData(); player != nullptr && m_SkillInstance) {
    player->UnflagNewSkill(m_SkillInstance->GetId());
  }
  m_IsNew = false;
  ui::kit::SetShown(m_ContainerNewFlag, false);
}

void SkillbookSlot::OnSkillSelected() {
  if (!GameUtils::CanProcessInput()) return;
  if (m_IsNew) UnflagAsNew();
  ShowPopupSkillUpgrade();
}

void SkillbookSlot::ShowPopupSkillUpgrade() {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
  if (tutorial != nullptr && tutorial->TutorialInProgress() && tutorial->GetTutorialStage() != kTutorialDetailsStep) {
    return;
  }
  if (m_SkillDef == nullptr) return;
  const bool eventMode = InEventMode();
  const int level = StatsLevel(eventMode);
  Raid::SkillPtr skill;
  const SkillInstance* passed = nullptr;
  if (eventMode) {
    skill = m_SkillInstance ? m_SkillInstance->ToSimSkill() : SimDataConverter::CreateSkillAtLevel(*m_SkillDef, level);
  } else {
    if (PopupSkillbookHandler* book = m_PopupHandler.Get()) book->UpdateLocalSkillConfiguration();
    skill = m_SkillInstance ? m_SkillInstance->ToSimSkill() : SimDataConverter::CreateSkill(*m_SkillDef);
    // `passed` tells the popup of an owned card; a locked card or an event passes null. It points
    // into `m_SkillInstance`, which `Clear` empties.
    if (m_Unlocked && m_SkillInstance) passed = &*m_SkillInstance;
  }
  // The caster is the skill's parent hero, not the hero the book is set up for.
  const HeroDef* hero = m_SkillDef->m_ParentHero.Get();
  const Raid::CharacterStats caster = hero != nullptr ? hero->GetStatsAtLevel(level) : Raid::CharacterStats();
  const Raid::CharacterStats perks = PerkStats(m_Heroes);
  if (ui::PopupsManager* popups = m_Popups; popups != nullptr && skill != nullptr) {
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *skill, caster, perks, passed, false, false,
                                        false);
  }
}

// Decides between two edits of the loadout. A skill already equipped, in this or another copy, is
// swapped, and the book then settles which copy of that skill is chosen. Any other skill goes to
// `EquipSkill`. A null target, as after a drop beside the slots, changes nothing.
void SkillbookSlot::TryToEquipOntoSlot(SkillSelectorSlot* target) {
  PopupSkillbookHandler* book = m_PopupHandler.Get();
  if (target == nullptr || book == nullptr || m_SkillDef == nullptr) return;
  const bool sameShown = target->m_Skill && target->m_Skill->m_SkillDef == m_SkillDef;
  if (book->SkillDefIsEquipped(m_SkillDef->m_Id) || sameShown) {
    // An equipped skill only moves between slots that show one.
    if (!target->m_Skill) return;
    book->SwapSkills(*target, *this);
    book->SelectSkillInsideTheSameSkillDef(*this);
    return;
  }
  book->EquipSkill(*target, *this);
}

// The book remembers the one card whose buttons are open; closing sets that back to null.
void SkillbookSlot::SetClickedMobile(bool open) {
  ui::kit::SetShown(m_ContainerMobileButtons, open);
  ui::kit::SetShown(m_BackgroundMobileButtons, open);
  if (PopupSkillbookHandler* book = m_PopupHandler.Get()) book->m_MobileClickedSlot = open ? this : nullptr;
}

void SkillbookSlot::OnClickMobileButtonEquip() {
  SetClickedMobile(false);
  if (PopupSkillbookHandler* book = m_PopupHandler.Get()) book->OnMobileEquipClicked(*this);
}

void SkillbookSlot::OnClickMobileButtonOpen() {
  SetClickedMobile(false);
  ShowPopupSkillUpgrade();
}

void SkillbookSlot::OnSkillClicked() {
  if (m_IsDragging) return;
  OnSkillSelected();
}

void SkillbookSlot::OnEquipStart(engine::PointerEvent& event) {
  PopupSkillbookHandler* book = m_PopupHandler.Get();
  // These checks come before any change, so a refused drag has nothing to undo. The instance is
  // required because the drag copy is set up from it.
  if (!GameUtils::CanProcessInput() || !m_Unlocked || !m_CanEquip || book == nullptr || !m_SkillInstance) return;
  if (m_IsNew) UnflagAsNew();
  book->HighlightAllSkillslots(true);
  if (engine::UiGroup* group = m_SlotCanvasGroup.Get()) {
    group->SetAlpha(kDragAlpha);
    // Lets pointer hits pass through the card while it is dragged.
    group->SetBlocksHits(false);
  }
  // The book holds still under a dragged card.
  if (engine::ScrollView* scroll = book->m_SkillbookScrollRect.Get()) {
    scroll->SetInertia(false);
    scroll->SetVertical(false);
  }
  m_IsDragging = true;
  if (SkillSelectorSlot* copy = book->m_DragSkillslot.Get()) {
    copy->GetObject().SetActive(true);
    copy->Setup(*m_SkillInstance, false, copy->m_SlotId, false, false);
    copy->GetObject().GetTransform().SetPosition({event.position.x, event.position.y, 0.0f});
  }
}

void SkillbookSlot::OnEquipMove(engine::PointerEvent& event) {
  if (!m_IsDragging) return;
  const PopupSkillbookHandler* book = m_PopupHandler.Get();
  if (SkillSelectorSlot* copy = book != nullptr ? book->m_DragSkillslot.Get() : nullptr) {
    copy->GetObject().GetTransform().SetPosition({event.position.x, event.position.y, 0.0f});
  }
}

void SkillbookSlot::OnEquipDrop(engine::PointerEvent& event) {
  if (!m_IsDragging || m_PopupHandler.Get() == nullptr || !GameUtils::IsMenusSceneLoaded()) return;
  OnEquipEnd(&event);
}

void SkillbookSlot::OnDisabled() {
  // A card hidden mid-drag undoes its drag looks and equips nothing.
  if (m_IsDragging) OnEquipEnd(nullptr);
}

// A null `event` means a drag cut short: the looks are undone and the method stops before looking
// for a target. The looks come back before the drop is handled, so a drop that hits no slot leaves
// no trace.
void SkillbookSlot::OnEquipEnd(engine::PointerEvent* event) {
  PopupSkillbookHandler* book = m_PopupHandler.Get();
  m_IsDragging = false;
  if (engine::UiGroup* group = m_SlotCanvasGroup.Get()) {
    group->SetAlpha(1.0f);
    group->SetBlocksHits(true);
  }
  if (book == nullptr) return;
  if (engine::ScrollView* scroll = book->m_SkillbookScrollRect.Get()) {
    scroll->SetInertia(true);
    scroll->SetVertical(true);
  }
  book->HighlightAllSkillslots(false);
  SkillSelectorSlot* copy = book->m_DragSkillslot.Get();
  if (copy != nullptr) copy->GetObject().SetActive(false);
  if (event == nullptr) return;
  SkillSelectorSlot* target = nullptr;
  for (const engine::Ref<engine::Object>& hovered : event->hovered) {
    const engine::Object* object = hovered.Get();
    SkillSelectorSlot* slot = object != nullptr ? object->Get<SkillSelectorSlot>() : nullptr;
    // The drag copy follows the pointer and is a `SkillSelectorSlot` too, so it must not be taken
    // as the target.
    if (slot != nullptr && slot != copy) {
      target = slot;
      break;
    }
  }
  TryToEquipOntoSlot(target);
}

}  // namespace menus
