// `TargetLookups`: the fight controller's look-ups about the characters a
// card may aim at. A stage character and where its view stands, whether a
// view may still be targeted, the preview of a card's targets with the
// marks and hovers on the views (`TargetPreview`), a side's ids and who
// stands next to whom, a target choice given up, and the heroes still
// waiting for a card this round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector_math.h"
#include "fight/controller/controller_part.h"
#include "fight/controller/target_preview.h"
#include "fight/links/target_preview_links.h"
#include "sim/combat/character_fwd.h"

namespace fight {

class TargetLookups : public ControllerPart, public TargetPreviewLinks {
 public:
  using ControllerPart::ControllerPart;

  Raid::CharacterPtr StageCharacter(const std::string& id) const override;
  std::optional<engine::Vec3> CharacterWorldCentre(const std::string& id) const override;
  bool IsCharacterTargetable(const std::string& id) const;
  std::uint8_t GetByteIndexOfCharacter(const Raid::Character* character);

  // The preview of a card's targets and the look-ups about characters.
  TargetPreview& Preview();
  void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) override;
  // Every target mark off; the map's area selectors too unless a target
  // has just been chosen.
  void HideAllTargetSelectors(bool areaSelectors) override { Preview().HideAllTargetSelectors(areaSelectors); }
  void SetCharacterHovered(const std::string& id, bool hovered) override { Preview().SetCharacterHovered(id, hovered); }
  void HideAllHoveredIndicators() override { Preview().HideAllHoveredIndicators(); }
  std::vector<std::string> SideCharacterIds(bool playerSide) override { return Preview().SideIds(playerSide); }
  bool CharactersAreAdjacent(const std::string& a, const std::string& b) override {
    return Preview().CharactersAreAdjacent(a, b);
  }
  void CancelSkillAskingForTarget() override;

  // The heroes still waiting for a card this round, and the first of them
  // on the stage.
  int PendingCharacters();
  Raid::CharacterPtr NextPendingCharacter();

 private:
  // The heroes the local player controls this round: the second team's
  // while a sandbox's second team is controlled.
  const Raid::CharacterList* ControlledCharacters() const;

  TargetPreview preview_;
};

}  // namespace fight
