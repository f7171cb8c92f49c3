// `UltimateFeedbackHandler`: what a character HUD plays when the ultimate
// charge grows: a flash of the ultimate bar (and of the flash image for big
// gains), the good or excellent animation with its sound, and the ready
// flash when the charge reaches the cost. `m_Animating` holds while a good,
// excellent or ready feedback runs; the animations end it.
#pragma once

#include "core/audio/sound_id.h"
#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

class UltimateFeedbackHandler : public engine::Component {
 public:
  static constexpr int kGoodGain = 400;
  static constexpr int kExcellentGain = 600;
  static constexpr float kFlashSeconds = 0.5f;

  UltimateFeedbackHandler() = default;
  UltimateFeedbackHandler(const UltimateFeedbackHandler&) = default;

  engine::Ref<ui::UIAnimationHandler> m_AnimationExcellent;
  engine::Ref<ui::UIAnimationHandler> m_AnimationGood;
  engine::Ref<ui::UIAnimationHandler> m_AnimationReady;
  engine::Ref<engine::Object> m_ContainerVFX;
  engine::Ref<engine::Image> m_ImageFlash;
  engine::Ref<engine::Image> m_ImageFlashBar;
  engine::Curve m_AnimationCurveFlash;
  bool m_Animating = false;

  // A gain of ultimate charge: below 1 nothing, up to 399 a bar flash, from
  // 400 also the image flash and the good animation, from 600 the excellent.
  void ShowFeedback(int gain, bool sound);
  // The ready flash, unless a feedback runs.
  void ShowReady();
  // The end of every feedback animation.
  void OnAnimationDone();

 private:
  void ShowGood(bool sound);
  void ShowExcellent(bool sound);
  void Play(engine::Ref<ui::UIAnimationHandler>& animation, bool sound, SoundId id);
  engine::Task FlashRoutine(bool flashImage);
  engine::Task ReadyRoutine();
  engine::Task EndWhenDone(ui::UIAnimationHandler* animation, int feedback);

  // Counts the ended feedbacks, so that an animation still running when
  // its feedback was ended does not end the next one.
  int ended_ = 0;
};

}  // namespace fight
