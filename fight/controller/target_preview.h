// `TargetPreview`: the fight controller's marks on the character views
// while a card is dragged or inspected (hovered characters, the targets a
// skill can or will reach, who is vulnerable to it), drawn by each view's
// target selector and the map's area selectors, and its look-ups about
// characters: neighbours in a side's line, a stage character by id. The
// controller owns one and forwards to it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace fight {
class CharacterHandler;
class CharacterManager;
}  // namespace fight

namespace Raid {
class Simulator;
}

namespace fight {

class TargetingEffectsLinks;

class TargetPreview {
 public:
  // The fight this preview looks at; any may be null.
  void Bind(const Raid::Simulator* simulator, const CharacterManager* characters, TargetingEffectsLinks* targeting);

  // ---- hover marks ----
  void SetCharacterHovered(const std::string& id, bool hovered);
  void HideAllHoveredIndicators();
  const std::set<std::string>& Hovered() const { return hovered_; }

  // ---- the skill's targets ----
  // Marks the views the skill can reach (or, when `onTimeline`, those its
  // planned actions reach). Nothing for a null skill.
  void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag, bool controllingPlayer2);
  // Every selector hidden, the area selectors with `areaSelectors`.
  void HideAllTargetSelectors(bool areaSelectors);

  // ---- look-ups ----
  // The ids of one side's views in stage order.
  std::vector<std::string> SideIds(bool playerSide) const;
  // Two living views of one side standing side by side.
  bool CharactersAreAdjacent(const std::string& a, const std::string& b) const;
  bool CharactersAreAdjacent(const Raid::Character* a, const Raid::Character* b) const;
  Raid::CharacterPtr StageCharacter(const std::string& id) const;

 private:
  // The views of one side, or of both (first player's first).
  std::vector<CharacterHandler*> Views(std::optional<bool> playerSide) const;
  // Gives the view the vulnerable label by the skill (`otherSide`: the view
  // stands opposite the skill's caster).
  void LabelVulnerable(CharacterHandler& view, const Raid::Skill& skill, bool otherSide) const;

  const Raid::Simulator* simulator_ = nullptr;
  const CharacterManager* characters_ = nullptr;
  TargetingEffectsLinks* targeting_ = nullptr;
  std::set<std::string> hovered_;
};

}  // namespace fight
