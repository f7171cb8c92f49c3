// `BoardScreenLinks`: what the character views and the map's cutscene
// player ask of the fight screen: a death on its side's HUD row, a chest's
// drop, a hero's hand cards shown or hidden, the highlight arrow over a
// view, and the press-any-key text while the settings popup is not over
// it. The fight screen answers it and fills the engine's slot while it
// lives; an empty slot is "no screen".
// Answered by `RaidUIManager` (`fight/screen/`).
#pragma once

#include <string>
#include <vector>

#include "engine/core/vector_math.h"

namespace fight {

class SkillHandler;

class BoardScreenLinks {
 public:
  virtual ~BoardScreenLinks() = default;

  // A character's death on its side's HUD row (`heroDefId`: its definition).
  virtual void AddDeathEffect(bool playerSide, const std::string& heroDefId) = 0;
  // A chest's soul flies from `worldPosition` to the screen's chest.
  virtual void SpawnDrop(const std::string& chestId, engine::Vec3 worldPosition) = 0;
  // The hand cards of a hero's slot (1 to 3).
  virtual std::vector<SkillHandler*> GetSkillButtons(int heroSlot) const = 0;
  virtual void ShowCharacterSkillButtons(bool show, int heroSlot) = 0;
  virtual void ShowSkillButtons(bool show) = 0;
  virtual void ShowHighlightArrow(bool show, engine::Vec3 position, bool flip) = 0;
  virtual void ShowPressAnyKeyToSkipText(bool show) = 0;
  virtual bool IsSettingsPopupShown() const = 0;

 protected:
  BoardScreenLinks() = default;
  BoardScreenLinks(const BoardScreenLinks&) = default;
  BoardScreenLinks& operator=(const BoardScreenLinks&) = default;
};

}  // namespace fight
