// `SkillbookSlot`: one card of the skill book: an owned skill card or a
// skill the player does not own yet, with its level, new flag, equipped
// mark, upgradeable mark and to-do bubble. A click opens the card's
// details; an owned card is dragged onto a loadout slot of the book to
// equip it, or on phones put in equipping mode by its Equip button. The
// pointer reaches it through the drag component its template carries
// (`skillbook_slot_drag.h`).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"

class SkillDef;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace engine {
class Image;
class UiGroup;
}  // namespace engine

namespace ui {
class ScrollRectSnapController;
}  // namespace ui

namespace menus {

class PopupSkillbookHandler;
class SkillSelectorSlot;

// What the template and the book set, in one value: the card's copy (a
// template's instance) copies every one of them.
struct SkillbookSlotRefs : ui::kit::Refs<SkillbookSlotRefs> {
  // ---- set by the template ----
  engine::Ref<fight::SkillVisualsHandler> m_Visuals;
  engine::Ref<engine::UiGroup> m_SlotCanvasGroup;
  engine::Ref<engine::Image> m_ArtImage;
  engine::Ref<engine::Object> m_ContainerNewFlag;
  engine::Ref<engine::Object> m_ContainerEquipped;
  engine::Ref<engine::Object> m_ContainerUpgradeable;
  engine::Ref<engine::Object> m_ToDoBubble;
  engine::Ref<engine::Object> m_ContainerMobileButtons;
  // ---- given by the book ----
  engine::Ref<engine::Object> m_BackgroundMobileButtons;
  engine::Ref<PopupSkillbookHandler> m_PopupHandler;
  // The slot's template has no book: the book gives both to each slot it
  // places.
  static constexpr std::array kOptional{std::string_view("m_BackgroundMobileButtons"),
                                        std::string_view("m_PopupHandler")};
};

class SkillbookSlot : public engine::Component, public SkillbookSlotRefs {
 public:
  static constexpr float kDragAlpha = 0.35f;
  static constexpr float kEquippedGrey = 150.0f / 255.0f;

  SkillbookSlot();
  SkillbookSlot(const SkillbookSlot& other);

  // The book's scroll view's, taken at the set-up.
  engine::Ref<ui::ScrollRectSnapController> m_ScrollRectSnapController;

  std::optional<SkillInstance> m_SkillInstance;
  const SkillDef* m_SkillDef = nullptr;
  bool m_Unlocked = false;
  bool m_Upgradeable = false;
  bool m_IsEquipped = false;
  bool m_IsNew = false;
  bool m_IsDragging = false;
  bool m_CanEquip = false;
  bool m_ToDo = false;
  int m_Level = 0;
  int m_Copies = 0;
  int m_CopiesNeeded = -1;

  // A card the player holds (or a level-initial stand-in of one).
  void Setup(const SkillInstance& card, bool unlocked, bool equipped, PopupSkillbookHandler& book, bool canEquip);
  // A skill shown from its definition alone.
  void Setup(const SkillDef& skill, bool unlocked, int level, int copies, int copiesNeeded, bool equipped,
             PopupSkillbookHandler& book, bool canEquip);
  // Forgets the card shown, ready to show another; a drag of it ends
  // without a drop.
  void Clear();
  void MakeEquipped(bool equipped);
  void MakeNotSelected();
  void UnflagAsNew();
  void OnSkillSelected();
  void ShowPopupSkillUpgrade();
  void TryToEquipOntoSlot(SkillSelectorSlot* target);
  void SetClickedMobile(bool open);
  void OnClickMobileButtonEquip();
  void OnClickMobileButtonOpen();

  // ---- what the drag components pass on ----
  // A click on the card: its details, unless the card is dragged.
  void OnSkillClicked();
  // The drag of the card onto a loadout slot: its start, each move, and
  // the drop on the loadout slot under the pointer.
  void OnEquipStart(engine::PointerEvent& event);
  void OnEquipMove(engine::PointerEvent& event);
  void OnEquipDrop(engine::PointerEvent& event);
  void OnDisabled() override;

 private:
  void RegisterCalls();
  bool InEventMode() const;
  void OnEquipEnd(engine::PointerEvent* event);
};

}  // namespace menus
