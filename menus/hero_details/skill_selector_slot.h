// `SkillSelectorSlot`: one small skill card slot, used for the equipped
// skills of the hero details, the skill book's loadout row and the card
// under the finger while a book card is dragged. It shows the card face
// with its fight values (or a blank picture), a selected frame, the
// upgradeable mark, the copies progression bar and a frame for a runed
// card; a press equips, opens the skill book and the card's details, or
// (on a slot that takes no presses) opens the plain card's details.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "menus/hero_details/hero_details_tile_services.h"
#include "ui/kit/refs.h"

class SkillDef;
namespace fight {
class SkillVisualsHandler;
class SpellProgressionHandler;
}  // namespace fight

namespace engine {
class Object;
}

namespace menus {

class PopupCharacterDetailsHandler;
class PopupSkillbookHandler;

// The handles of `SkillSelectorSlot` its layout binds, in one value the
// compiler copies.
struct SkillSelectorSlotRefs : ui::kit::Refs<SkillSelectorSlotRefs> {
  // Set by the screen that places the slot.
  engine::Ref<fight::SkillVisualsHandler> m_Card;
  engine::Ref<engine::Object> m_SelectedFrame;
  engine::Ref<engine::Object> m_Blank;
  engine::Ref<engine::Object> m_UpgradeMark;
  engine::Ref<engine::Object> m_HighlightAsset;
  engine::Ref<fight::SpellProgressionHandler> m_SpellProgressionHandler;
  engine::Ref<engine::Object> m_RunedFrame;
  engine::Ref<PopupCharacterDetailsHandler> m_Details;
  // Set on the skill book's loadout slots: a press goes to the book.
  engine::Ref<PopupSkillbookHandler> m_Skillbook;

  // The details' deck slots and the skill book's loadout slots each lay out
  // their own of these.
  // No screen highlights a skill slot, so no layout lays the highlight out.
  static constexpr std::array kOptional{std::string_view("m_Details"), std::string_view("m_RunedFrame"),
                                        std::string_view("m_SpellProgressionHandler"), std::string_view("m_Skillbook"),
                                        std::string_view("m_HighlightAsset")};
};

class SkillSelectorSlot : public engine::Component,
                          public engine::PointerClickHandler,
                          public SkillSelectorSlotRefs,
                          public HeroDetailsTileServices {
 public:
  // A press opens the skill book of the card's hero before the card.
  bool m_OpenSkillbook = false;
  // A press on a slot that takes no presses opens the card's details.
  bool m_ShowPopupSkillDetailsOnClick = false;

  int m_SlotId = -1;
  bool m_Selected = false;
  bool m_Clickable = true;
  // The owner picks cards to upgrade with the slot: presses do nothing.
  bool m_SkillUpgradeSelector = false;
  bool m_ShowUpgradeableVisuals = true;
  const SkillDef* m_SkillDef = nullptr;
  std::optional<SkillInstance> m_Skill;

  explicit SkillSelectorSlot(const HeroDetailsTileServices& services = {}) : HeroDetailsTileServices(services) {}

  // `slotId` -1 keeps the current id.
  void Setup(const SkillInstance& skill, bool selected, int slotId, bool upgradeSelector, bool hideProgression);
  void SetupBlank();
  // Draws the card face with the fight values of the hero shown, or the
  // blank picture.
  void Refresh();
  // The mark shows only while allowed and the copies reach the next level.
  void RefreshUpgradeable();
  void HideUpgradeable(bool hide);
  void HideProgression(bool hide);
  void SetSelected(bool selected);
  void Highlight(bool on);
  // The card greyed (a locked slot).
  void Desaturate(bool on);
  // The plain card's details: its first level, no holdings.
  void ShowSkillDetails();
  // A press: in the skill book's equipping mode the slot takes the book's
  // chosen card; otherwise it may open the skill book first, then the
  // book's card of this slot opens its details. A slot that takes no
  // presses opens the plain card's details when it is set to. While the
  // menus tutorial runs, only the tutorial's card reacts, at the
  // tutorial's step for it.
  void OnPointerClick(engine::PointerEvent& event) override;
  bool ShowsSkill(const std::string& skillDefId) const;

 private:
  void SetupProgression(const SkillInstance& skill);
  // The skill book this slot's presses reach: the book's own for a loadout
  // slot, the hero details' book for an equipped-skill slot.
  PopupSkillbookHandler* Skillbook() const;
};

// A slot's card face keeps no details button of its own: it would take the
// presses meant for the slot.
void DropFaceDetailsButton(engine::Object& face);

}  // namespace menus
