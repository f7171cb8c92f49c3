// `ButtonReadyHandler`: the ready button that ends the player's input of a
// round. It shows a title and a subtitle (the round banner), takes the look
// of the match's progress (normal rounds, the last round, sudden death), a
// blocked look while it cannot be pressed, masks its fill from the right to
// show the turn timer, can pulse its subtitle and glows once the player is
// done. Each change of its state is journalled on "fight.raid".
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/hud/raid_widget_links.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct ButtonReadyRefs : ui::kit::Refs<ButtonReadyRefs> {
  engine::Ref<ui::ButtonVisuals> m_ButtonVisuals;
  engine::Ref<engine::RectNode> m_RectTransform;
  engine::Ref<engine::RectClip> m_Mask;
  engine::Ref<engine::Image> m_Frame;
  engine::Ref<engine::Image> m_Fill;
  engine::Ref<engine::Object> m_HighlightRound6;
  engine::Ref<engine::Object> m_HighlightSuddenDeath;
  engine::Ref<engine::Label> m_ReadyButtonTitle;
  engine::Ref<engine::Label> m_ReadyButtonSubtitle;
};

// What the button uses of the fight, handed in by its registration.
struct ButtonReadyServices : ui::kit::Services<ButtonReadyServices> {
  // The fight screen while a fight runs: whether the match is an online
  // one between two players.
  Slot<RaidWidgetLinks>* m_Fight = nullptr;
};

class ButtonReadyHandler : public engine::Component, public ButtonReadyRefs, public ButtonReadyServices {
 public:
  enum class ButtonReadyHandlerState { BASE = 0, ROUND_6 = 1, SUDDEN_DEATH = 2 };
  using State = ButtonReadyHandlerState;

  // One sprite per look.
  struct ButtonReadySprites {
    engine::SpritePtr m_BaseSprite;
    engine::SpritePtr m_BlockedSprite;
    engine::SpritePtr m_Round6Sprite;
    engine::SpritePtr m_SuddenDeathSprite;
  };

  // The subtitle's pulse: from this size (percent) up by this much and back
  // over two seconds.
  static constexpr float kSubtitleBaseSize = 75.0f;
  static constexpr float kSubtitlePulse = 25.0f;

  explicit ButtonReadyHandler(const ButtonReadyServices& services = {}) : ButtonReadyServices(services) {}
  ButtonReadyHandler(const ButtonReadyHandler&) = default;

  ButtonReadySprites m_ButtonSprites;
  ButtonReadySprites m_FrameSprites;
  ButtonReadySprites m_FillSprites;
  ButtonReadyHandlerState m_ButtonState = ButtonReadyHandlerState::BASE;
  engine::TaskHandle m_SubtitleAnimation;
  std::string m_SubtitleText;

  void SetState(ButtonReadyHandlerState state);
  void SetTitle(const std::string& text);
  // Neither stops a running pulse nor changes `m_SubtitleText`.
  void SetSubtitle(const std::string& text);
  void SetClickable(bool clickable);
  // 0 shows the whole fill, 1 masks it away.
  void SetTimerValue(float value);
  void StartSubtitleAnimation(const std::string& text);
  void StopSubtitleAnimation();
  void SetDone(bool done);

  // The last value given to `SetTimerValue`.
  float TimerValue() const { return timerValue_; }
  bool IsClickable() const;
  bool IsDone() const;
  // The pulse's label text at `t` seconds into it.
  static std::string SubtitleText(float t, const std::string& text);

 private:
  void ApplyLook();
  engine::Task SubtitleRoutine();
  void Journal() const;

  float timerValue_ = 0.0f;
};

const char* ToString(ButtonReadyHandler::ButtonReadyHandlerState state);

}  // namespace fight
