// `SkillSelectorSlot`: one equipped-skill slot of the hero details: a card
// face of the skill (or a blank slot), its selection mark and whether a
// press selects it. A locked slot (a hero the player does not own) shows
// its card desaturated, without upgrade marks, and ignores presses.
#pragma once

#include <optional>
#include <string>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

class SkillVisualsHandler;

namespace engine {
class Object;
}

namespace menus {

class PopupCharacterDetailsHandler;
class PopupSkillbookHandler;

class SkillSelectorSlot : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Ref<SkillVisualsHandler> m_Card;
  engine::Ref<engine::Object> m_SelectedFrame;
  engine::Ref<engine::Object> m_Blank;
  engine::Ref<engine::Object> m_UpgradeMark;
  engine::Ref<PopupCharacterDetailsHandler> m_Details;
  // Set on the skill book's loadout slots: a press goes to the book.
  engine::Ref<PopupSkillbookHandler> m_Skillbook;
  int m_SlotId = -1;
  bool m_Selected = false;
  bool m_Clickable = true;
  std::optional<SkillInstance> m_Skill;

  void Setup(const SkillInstance& skill, bool selected, int slotId, bool upgradeSelector, bool hideProgression);
  void SetupBlank();
  void SetSelected(bool selected);
  // The card greyed (a locked slot).
  void Desaturate(bool on);
  // A press: on a skill book's loadout slot, in equipping mode it takes
  // the book's chosen card, else it opens its card's details; on the hero
  // details it selects the slot. While the menus tutorial runs, only the
  // tutorial's card reacts, at the tutorial's step for it.
  void OnPointerClick(engine::PointerEvent& event) override;
  bool ShowsSkill(const std::string& skillDefId) const;
};

}  // namespace menus
