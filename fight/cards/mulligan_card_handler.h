// `MulliganCardHandler`: one card of the opening choice, where the player
// keeps one of the skills offered for the heroes. A click selects the card
// (its highlight and its own confirm button); confirming plays the chosen
// sequence on it and the discarded one on the others and locks them all;
// when the chosen sequence ends the choice goes to the fight controller and
// the cards are free again.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace ui {
class UIAnimationHandler;
}

namespace fight {

class FightControllerLinks;
class PhaseChoiceLinks;
class SkillVisualsHandler;
class MulliganCardHandler;

// What the card uses of the fight, handed in by its template's registration.
struct MulliganCardServices : ui::kit::Services<MulliganCardServices> {
  // The fight controller: the refusal banner.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The choice phases: the confirmed card.
  Slot<PhaseChoiceLinks>* m_PhaseChoice = nullptr;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct MulliganCardRefs : ui::kit::Refs<MulliganCardRefs> {
  engine::Ref<engine::Object> m_HighlightContainer;
  // Every card of the choice, this one included.
  std::vector<engine::Ref<MulliganCardHandler>> m_MulliganCards;
  engine::Ref<engine::Object> m_ConfirmButton;
  engine::Ref<SkillVisualsHandler> m_SkillVisuals;

  // Given by the screen that places the choice's cards; the template has none.
  static constexpr std::array kOptional{std::string_view("m_MulliganCards")};
};

class MulliganCardHandler : public engine::Component,
                            public engine::PointerClickHandler,
                            public MulliganCardRefs,
                            public MulliganCardServices {
 public:
  static constexpr const char* kChannel = "fight.cards";

  enum class MulliganAnimType { SELECTED = 0, DISCARDED = 1 };
  using MulliganAnimsDictionary = std::map<MulliganAnimType, engine::Ref<ui::UIAnimationHandler>>;

  // Registers "OnConfirmMulliganClicked", which the confirm button calls.
  explicit MulliganCardHandler(const MulliganCardServices& services = {});
  MulliganCardHandler(const MulliganCardHandler&) = default;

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
