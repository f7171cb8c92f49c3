// `ButtonReadyHandler`: the fight's ready button with its title, the
// subtitle under it (the round banner) and the timer ring around it. What
// stands here is the least the round tracker drives: the texts, the ring's
// fill and the look of the round (base, last round, sudden death). The
// fight HUD's work completes this class with its glow and animations.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class ButtonReadyHandler : public engine::Component {
 public:
  enum class State { BASE = 0, ROUND_6 = 1, SUDDEN_DEATH = 2 };

  ButtonReadyHandler() = default;
  ButtonReadyHandler(const ButtonReadyHandler&) = default;

  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Label> m_Subtitle;
  // A radially filled image: 1 is a full ring.
  engine::Ref<engine::Image> m_TimerRing;
  State m_State = State::BASE;
  // Lit when the player has nothing left to do this round.
  engine::Ref<engine::Object> m_Glow;
  bool m_Done = false;

  void SetTitle(const std::string& text);
  void SetSubtitle(const std::string& text);
  void SetTimerValue(float value);
  void SetState(State state) { m_State = state; }
  void SetClickable(bool clickable);
  void SetDone(bool done);

  float TimerValue() const;
};
