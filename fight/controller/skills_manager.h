// `SkillsManager`: the fight screen's pointer logic in the local player's
// input phase. It turns a pointer position into a character (through the
// "Targeting" collider under each spawn point) or an area zone, decides
// whether a character is a valid target of a skill, holds the one skill
// that waits for its target, keeps the cards put into play this round and
// gives the hand cards their next-card discounts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "fight/links/card_targeting_links.h"
#include "sim/combat/character_fwd.h"

namespace fight {
class GameManager;
class SkillHandler;
}  // namespace fight

namespace fight {

class SkillsManager : public engine::Component, public fight::CardTargetingLinks {
 public:
  static constexpr const char* kChannel = "fight.cards";

  SkillsManager() = default;
  SkillsManager(const SkillsManager&) = default;

  // The fight controller this pointer logic works for, set by the scene's
  // builder beside the controller's own handle on it.
  engine::Ref<GameManager> m_Game;
  Raid::SkillPtr m_SkillAskingForTarget;
  std::string m_LastHoveredCharacterId;
  // Definition ids of the cards put into play this round, in order.
  std::vector<std::string> m_SkillsToPlay;

  void OnStart() override;

  // ---- targeting ----
  // The character whose spawn point's "Targeting" collider a ray from the
  // main camera through the point hits first; "" when none.
  std::string CharacterAt(engine::Vec2 point) const;
  // The character when it is a valid target of `skill` (the skill waiting
  // for a target when null) for its caster; "" otherwise. With `confirm` the
  // choice goes to the fight controller.
  std::string GetTargetForSkill(engine::Vec2 point, const Raid::SkillPtr& skill, bool confirm) override;
  std::string GetTargetForSkill(const std::string& characterId, const Raid::SkillPtr& skill, bool confirm);
  // The id of the hovered character when it is alive and on the wanted
  // side, else ""; it alone is marked hovered.
  std::string HandleCharacterHovering(engine::Vec2 point, bool alliesWanted) override;
  std::string HandleCharacterHovering(const std::string& characterId, bool alliesWanted);
  // Whether the ray hits the allies' (first player's) or the enemies' area.
  bool IsAOEHovered(engine::Vec2 point, bool alliesZone) const override;

  // ---- the fight's 3D power cards, under the pointer through the UI
  // camera ----
  // The interactable card under the pointer becomes the only hovered one;
  // nothing under it (or blocked input) stops every hover.
  void HandlePowerHovering();
  // The interactable card under the pointer is selected and its power
  // goes to the fight controller; a click on nothing deselects every card.
  void ChoosePower();

  // ---- the waiting skill and the cards in play ----
  // Toggles the card's skill as the one waiting for a target.
  void OnSkillButtonPressed(fight::SkillHandler& card);
  void CancelSkillAskingForTarget();
  void ConfirmSkillToPlay(const Raid::Skill& skill);
  void CancelSkillToPlay(const Raid::Skill& skill);
  void RefreshManaDiscountVisuals();
  void ResetManaDiscounts();
  void UnselectSkillButtons();
  void ClearSelectedSkills();

 private:
  GameManager* Game() const;
  void StartAskingForTarget(const Raid::SkillPtr& skill);
  void CancelCard(fight::SkillHandler& card);
  // Each card holding a skill: 0 for the reference skill's cards, else the
  // reference skill's discount.
  void AssignDiscounts(const Raid::Skill* reference);
  bool IsValidTarget(const Raid::Skill& skill, const Raid::CharacterPtr& caster,
                     const Raid::CharacterPtr& target) const;
  // The first hit of the pointer's ray on the UI layer; none when input is
  // blocked or nothing is hit.
  const engine::Object* PowerCardHit() const;
};

}  // namespace fight
