// `MulliganCardHandler`: one card of the opening choice, where the player
// keeps one of the skills offered for the heroes. A click selects the card
// (its highlight and its own confirm button); confirming plays the chosen
// sequence on it and the discarded one on the others and locks them all;
// when the chosen sequence ends the choice goes to the fight controller and
// the cards are free again.
#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

namespace ui {
class UIAnimationHandler;
}

namespace fight {

class SkillVisualsHandler;

class MulliganCardHandler : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr const char* kChannel = "fight.cards";

  enum class MulliganAnimType { SELECTED = 0, DISCARDED = 1 };
  using MulliganAnimsDictionary = std::map<MulliganAnimType, engine::Ref<ui::UIAnimationHandler>>;

  // Registers "OnConfirmMulliganClicked", which the confirm button calls.
  MulliganCardHandler();
  MulliganCardHandler(const MulliganCardHandler&) = default;

  engine::Ref<engine::Object> m_HighlightContainer;
  // Every card of the choice, this one included.
  std::vector<engine::Ref<MulliganCardHandler>> m_MulliganCards;
  engine::Ref<engine::Object> m_ConfirmButton;
  engine::Ref<SkillVisualsHandler> m_SkillVisuals;
  // A sequence was started: clicks, confirmation and sequences are ignored.
  bool m_AnimPlayed = false;
  MulliganAnimsDictionary m_Anims;

  void OnPointerClick(engine::PointerEvent& event) override;
  void SelectMulligan(bool selected);
  void OnConfirmMulliganClicked();
  void PlayAnim(MulliganAnimType kind);
  // Frees every card of the choice and sends this card's skill.
  void SendMulliganConfirmation();
  void PlayMulliganSelectSound();

 private:
  // The face's skill's definition id; empty when none.
  std::string SkillId() const;
  engine::Task SendWhenChosenSequenceEnds();
};

}  // namespace fight
