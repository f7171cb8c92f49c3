// What the menus tutorial's stages read of menus screens that are built in
// their own rooms: the progression screen, and the hero details popup of
// the hero details tour. Each screen fills its slot of the
// `TutorialMenusManager` while it is loaded; the tests' stand-ins in
// menus/testing stand in for them until then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/core/vector_math.h"
#include "engine/ui/rect_node.h"

namespace tutorials {

class ProgressionTutorialView {
 public:
  virtual ~ProgressionTutorialView() = default;
  virtual void EnableProgressionButtons(bool enabled) = 0;
  // The slot of the first reward to claim; null when there is none.
  virtual const engine::RectNode* FirstRewardRect() const = 0;
};

// The hero details popup as the tour leads through it. A message panel is
// named by its `MessagePanel`; a part lifted above the dimming by its `Part`.
class CharacterDetailsTutorialView {
 public:
  enum class MessagePanel { CENTER, SKILLBOOK, PERK, PERK_PANEL, HERO_LEVEL_UP, HERO_LEVEL_UP_PANEL };
  enum class Part { HEROES_SCROLL, DECK, PERKS, LEVEL_UP_BUTTON };

  virtual ~CharacterDetailsTutorialView() = default;
  virtual void SetHeroTutorialInProgress(bool inProgress) = 0;
  // Shows `textId` on the panel; an empty id hides the panel.
  virtual void ShowMessage(MessagePanel panel, const char* textId) = 0;
  virtual void ShowClickToContinue(bool show) = 0;
  virtual void Highlight(Part part, bool lifted) = 0;
  // The hand's drag over the hero list, screen points.
  virtual engine::Vec3 HeroDragOrigin() const = 0;
  virtual engine::Vec3 HeroDragEnd() const = 0;
  virtual const engine::RectNode* EditDeckButton() const = 0;
  virtual const engine::RectNode* EditPerkButton() const = 0;
  virtual void SetEditPerkInteractable(bool interactable) = 0;

  // The skill book: open while its panel is active.
  virtual bool IsSkillbookOpen() const = 0;
  // Its entries' skill ids, first child first, and their places.
  virtual std::vector<std::string> SkillbookEntries() const = 0;
  virtual engine::Vec3 SkillbookEntryPosition(int index) const = 0;
  virtual void HighlightSkillbookEntry(int index, bool lifted) = 0;
  // The skill id in equipped slot `index`; empty for none.
  virtual std::string SelectorSlotSkill(int index) const = 0;
  virtual engine::Vec3 SelectorSlotPosition(int index) const = 0;
  virtual const engine::RectNode* SkillbookCloseButton() const = 0;

  // The perk panel: open while active.
  virtual bool IsPerkPanelOpen() const = 0;
  virtual int PerkEntryCount() const = 0;
  virtual engine::Vec3 PerkEntryPosition(int index) const = 0;
  virtual engine::Vec3 PerkSlotPosition(int index) const = 0;
  virtual engine::Task ScrollUpPerks() = 0;

  // The level of the shown hero's owned instance; 0 when not owned.
  virtual int HeroLevel() const = 0;
  virtual const engine::RectNode* LevelUpButton() const = 0;
  virtual bool IsLevelUpPanelOpen() const = 0;
  virtual const engine::RectNode* LevelUpPanelButton() const = 0;
};

}  // namespace tutorials
