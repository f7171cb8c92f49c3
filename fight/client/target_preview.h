// `TargetPreview`: the fight controller's marks on the character views
// while a card is dragged or inspected (hovered characters, the targets a
// skill can or will reach, who is vulnerable to it) and its look-ups about
// characters: neighbours in a side's line, heroes still waiting for a card,
// a character's stage place. The controller owns one and forwards to it.
//
// The character views of the battle scene carry no indicators yet, so the
// marks are kept here by character id; each change of them is journalled
// on "fight.preview" (view, mark and flags).
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

class CharacterManager;

namespace Raid {
class Simulator;
}

namespace fight {

class TargetPreview {
 public:
  static constexpr const char* kChannel = "fight.preview";

  // What a view shows of a skill.
  enum class Mark { Targetable, Targeted, Area };
  struct ViewMark {
    std::string id;
    Mark mark = Mark::Targetable;
    bool vulnerable = false;
    friend bool operator==(const ViewMark&, const ViewMark&) = default;
  };

  // The fight this preview looks at; either may be null.
  void Bind(const Raid::Simulator* simulator, const CharacterManager* characters);

  // ---- hover marks ----
  void SetCharacterHovered(const std::string& id, bool hovered);
  void HideAllHoveredIndicators();
  const std::set<std::string>& Hovered() const { return hovered_; }

  // ---- the skill's targets ----
  // Marks the views the skill can reach (or, when `onTimeline`, those its
  // planned actions reach). Nothing for a null skill.
  void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag, bool controllingPlayer2);
  void HideAllTargetSelectors();
  const std::vector<ViewMark>& Marks() const { return marks_; }

  // ---- look-ups ----
  // The ids of one side's views in stage order.
  std::vector<std::string> SideIds(bool playerSide) const;
  // Two living views of one side standing side by side.
  bool CharactersAreAdjacent(const std::string& a, const std::string& b) const;
  bool CharactersAreAdjacent(const Raid::Character* a, const Raid::Character* b) const;
  Raid::CharacterPtr StageCharacter(const std::string& id) const;
  std::uint8_t GetByteIndexOfCharacter(const Raid::Character* character) const;
  // The heroes the local player controls this round.
  const Raid::CharacterList* ControlledCharacters(bool controllingPlayer2) const;
  int PendingCharacters(bool controllingPlayer2, std::size_t heroesWithChosenSkill) const;
  Raid::CharacterPtr NextPendingCharacter(bool controllingPlayer2, std::size_t heroesWithChosenSkill) const;

 private:
  bool IsVulnerableTo(const Raid::Skill& skill, const Raid::Character& character) const;
  void Add(const std::string& id, Mark mark, bool vulnerable);
  void Journal() const;

  const Raid::Simulator* simulator_ = nullptr;
  const CharacterManager* characters_ = nullptr;
  std::set<std::string> hovered_;
  std::vector<ViewMark> marks_;
};

}  // namespace fight
