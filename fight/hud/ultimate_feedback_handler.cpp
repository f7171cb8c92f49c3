/*
 * Plays the flashes, animations and sounds for growing ultimate charge. Coroutine tasks drive the
 * flash and watch for an animation's end, while m_Animating turns away new feedback and ended_
 * tells a watcher whether its own feedback is still the current one.
 */
#include "fight/hud/ultimate_feedback_handler.h"

#include "core/utils/sound.h"
#include "engine/core/engine.h"

namespace fight {

// The flash has to start before the animation: ShowGood and ShowExcellent set m_Animating, which
// would suppress it. A gain of 450 flashes bar and image and plays the good animation; 50 flashes
// only the bar and leaves m_Animating unset.
void UltimateFeedbackHandler::ShowFeedback(int gain, bool sound) {
  if (gain >= 1 && !m_Animating) engine::StartTask(*this, FlashRoutine(gain >= kGoodGain));
  if (gain >= kExcellentGain) {
    ShowExcellent(sound);
  } else if (gain >= kGoodGain) {
    ShowGood(sound);
  }
}

void UltimateFeedbackHandler::ShowReady() {
  if (m_Animating) return;
  m_Animating = true;
  engine::StartTask(*this, ReadyRoutine());
}

void UltimateFeedbackHandler::OnAnimationDone() {
  // Counting first makes any watcher of the feedback ended here see a changed number and leave the
  // next one alone.
  ++ended_;
  m_Animating = false;
  for (const auto* animation : {&m_AnimationExcellent, &m_AnimationGood, &m_AnimationReady}) {
    if (ui::UIAnimationHandler* handler = animation->Get()) handler->GetObject().SetActive(false);
  }
  if (engine::Image* flash = m_ImageFlash.Get()) {
    const engine::Color cleared = flash->GetColor().WithAlpha(0.0f);
    flash->SetColor(cleared);
    if (engine::Image* bar = m_ImageFlashBar.Get()) bar->SetColor(cleared);
  }
  if (engine::Object* vfx = m_ContainerVFX.Get()) vfx->SetActive(false);
}

void UltimateFeedbackHandler::ShowGood(bool sound) { Play(m_AnimationGood, sound, SoundId::ULTIMATE_NICE); }

void UltimateFeedbackHandler::ShowExcellent(bool sound) { Play(m_AnimationExcellent, sound, SoundId::ULTIMATE_GREAT); }

void UltimateFeedbackHandler::Play(engine::Ref<ui::UIAnimationHandler>& animation, bool sound, SoundId id) {
  if (m_Animating) return;
  m_Animating = true;
  if (engine::Object* vfx = m_ContainerVFX.Get()) vfx->SetActive(true);
  ui::UIAnimationHandler* handler = animation.Get();
  if (handler != nullptr) handler->GetObject().SetActive(true);
  if (sound) GameUtils::PlaySound(id);
  if (handler == nullptr) return;
  handler->PlaySequence();
  engine::StartTask(*this, EndWhenDone(handler, ended_));
}

// Fades bar and image along the curve over kFlashSeconds, both in the bar's colour. Without a bar
// nothing flashes, not even the image.
engine::Task UltimateFeedbackHandler::FlashRoutine(bool flashImage) {
  engine::Image* bar = m_ImageFlashBar.Get();
  if (bar == nullptr) co_return;
  const bool withImage = flashImage && m_ImageFlash.Get() != nullptr;
  const engine::Color base = bar->GetColor();
  float elapsed = 0.0f;
  co_await engine::NextFrame();
  for (;;) {
    elapsed += GetEngine().GetTime().Delta();
    const float alpha = m_AnimationCurveFlash.Evaluate(elapsed / kFlashSeconds);
    // Both images are fetched again after each wait, since either may have gone in the meantime.
    engine::Image* image = m_ImageFlash.Get();
    bar = m_ImageFlashBar.Get();
    if (bar == nullptr) co_return;
    const bool done = elapsed >= kFlashSeconds;
    // The last step writes 0 whatever the curve ends on, so no tint remains.
    if (withImage && image != nullptr) image->SetColor(base.WithAlpha(done ? 0.0f : alpha));
    bar->SetColor(base.WithAlpha(done ? 0.0f : 2.0f * alpha));
    if (done) co_return;
    co_await engine::NextFrame();
  }
}

engine::Task UltimateFeedbackHandler::ReadyRoutine() {
  co_await FlashRoutine(true);
  if (engine::Object* vfx = m_ContainerVFX.Get()) vfx->SetActive(true);
  m_Animating = false;
}

// Waits until the sequence stops, its handler goes or the feedback is ended elsewhere. If it
// started with 2 and ended_ is now 3, it does nothing.
engine::Task UltimateFeedbackHandler::EndWhenDone(ui::UIAnimationHandler* animation, int feedback) {
  const engine::Ref<ui::UIAnimationHandler> watched = animation;
  co_await engine::Until(
      [&] { return ended_ != feedback || watched.Get() == nullptr || !watched.Get()->IsPlayingSequence(); });
  if (ended_ == feedback) OnAnimationDone();
}

}  // namespace fight
