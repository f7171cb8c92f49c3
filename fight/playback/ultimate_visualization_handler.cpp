/*
 * Plays the ultimate banner as a coroutine over parts that are wired in from outside. Showing runs
 * fade in, hold, outro and tint one after another; hiding fades banner and tint out together and
 * then deactivates the container. m_Animating is true from the start of either run until its last
 * step. Parts are looked up again after each wait and skipped when they are gone, so a missing
 * part shortens the show but does not stop it.
 */
#include "fight/playback/ultimate_visualization_handler.h"

#include <algorithm>
#include <exception>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

// The ramp goes into the image's material and not its sprite, so an image without a material is
// left as it is.
void SetRamp(engine::Image* image, const engine::TextureRef& ramp) {
  if (image == nullptr || image->Material() == nullptr) return;
  image->Material()->SetTexture(UltimateVisualizationHandler::kRampProperty, ramp);
}

}  // namespace

std::string UltimateVisualizationHandler::FaceOf(const HeroVariantDef* heroVariant) {
  if (heroVariant == nullptr) return {};
  if (!heroVariant->m_UltimatePlayedSprite.empty()) return heroVariant->m_UltimatePlayedSprite;
  // A variant without its own picture borrows that of its hero's default variant. If the hero, the
  // default variant or its picture is missing, the result is empty and the caller clears the face.
  const HeroDef* hero = heroVariant->m_ParentHero.Get();
  const HeroVariantDef* fallback = hero != nullptr ? hero->m_DefaultVariant.Get() : nullptr;
  return fallback != nullptr ? fallback->m_UltimatePlayedSprite : std::string();
}

// The references are taken by value because they must outlive the waits. Either may be empty, and
// an empty one is skipped while the timing runs on.
engine::Task UltimateVisualizationHandler::Fade(engine::Ref<engine::UiGroup> group, engine::Ref<engine::UiGroup> also,
                                                float start, float target) {
  float timer = 0.0f;
  while (timer < kFadeSeconds) {
    // The first alpha is written one frame after the call, so the caller sets the start value
    // itself. With 0.05 s frames a fade from 0 to 1 writes 0.25, 0.5, 0.75 and 1; one long frame
    // of 0.3 s is clamped and writes 1 at once.
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
    const float alpha = start + (target - start) * std::clamp(timer / kFadeSeconds, 0.0f, 1.0f);
    if (engine::UiGroup* shown = group.Get()) shown->SetAlpha(alpha);
    if (engine::UiGroup* second = also.Get()) second->SetAlpha(alpha);
  }
}

engine::Task UltimateVisualizationHandler::ShowUltimatePlayedAnimation(bool value, const HeroVariantDef* heroVariant,
                                                                       bool player) {
  m_Animating = true;
  const float start = value ? 0.0f : 1.0f;
  const float target = value ? 1.0f : 0.0f;
  if (engine::UiGroup* banner = m_CanvasGroupUltimate.Get()) banner->SetAlpha(start);
  if (engine::Image* background = m_BackgroundUltimatePlayed.Get()) {
    background->SetSprite(player ? m_UltimatePlayedBackgroundSpritePlayer : m_UltimatePlayedBackgroundSpriteEnemy);
  }
  if (engine::Image* face = m_HeroFaceUltimatePlayed.Get()) {
    const std::string address = FaceOf(heroVariant);
    if (address.empty()) {
      // Without this, the face of the hero shown before would remain.
      face->SetSprite(nullptr);
    } else {
      // The load may complete after the image is gone, so the callback holds a reference it can
      // test and not the raw pointer.
      engine::Ref<engine::Image> shown(face);
      GetEngine().Facility<engine::Assets>().Load<engine::Sprite>(address).OnCompleted(
          [shown](const engine::Handle<engine::Sprite>& done) {
            if (engine::Image* image = shown.Get()) image->SetSprite(done.Shared());
          });
    }
  }
  const engine::TextureRef& ramp = player ? m_UltimatePlayedVFXTexturePlayer : m_UltimatePlayedVFXTextureEnemy;
  SetRamp(m_BorderUltimatePlayed.Get(), ramp);
  SetRamp(m_VFXUltimatePlayed.Get(), ramp);
  if (value) {
    // The container has to be active before the intro plays, since objects under an inactive
    // parent are inactive too.
    if (engine::Object* container = m_ContainerUltimatePlayed.Get()) container->SetActive(true);
    GameUtils::PlaySound(SoundId::ULTIMATE_PLAYED);
    if (engine::Object* interrupt = m_ContainerUltimatePlayInterrupt.Get()) interrupt->SetActive(true);
    if (ui::UIAnimationHandler* intro = m_UltiPlayedIntroAnim.Get()) {
      intro->GetObject().SetActive(true);
      intro->PlaySequence();
    }
    co_await Fade(m_CanvasGroupUltimate, {}, start, target);
    co_await engine::Seconds(kHoldSeconds);
    if (ui::UIAnimationHandler* intro = m_UltiPlayedIntroAnim.Get()) intro->GetObject().SetActive(false);
    if (ui::UIAnimationHandler* outro = m_UltiPlayedOutroAnim.Get()) {
      outro->GetObject().SetActive(true);
      outro->PlaySequence();
    }
    // Polls until the outro's sequence ends. With no outro wired, IsOutroPlaying() is false and
    // the wait is over at once.
    co_await engine::While([this] { return IsOutroPlaying(); });
    if (engine::Object* interrupt = m_ContainerUltimatePlayInterrupt.Get()) interrupt->SetActive(false);
    if (ui::UIAnimationHandler* outro = m_UltiPlayedOutroAnim.Get()) outro->GetObject().SetActive(false);
    // The container is still active when this branch returns; the later call with `value` false is
    // what turns it off.
    co_await Fade(m_YellowEffect, {}, 0.0f, 1.0f);
    m_Animating = false;
    co_return;
  }
  co_await Fade(m_CanvasGroupUltimate, m_YellowEffect, start, target);
  // Deactivating comes after the fade, because doing it earlier would cut the banner off instead
  // of letting it fade.
  if (engine::Object* container = m_ContainerUltimatePlayed.Get()) container->SetActive(false);
  if (engine::UiGroup* tint = m_YellowEffect.Get()) tint->SetAlpha(0.0f);
  m_Animating = false;
}

bool UltimateVisualizationHandler::IsOutroPlaying() const {
  const ui::UIAnimationHandler* outro = m_UltiPlayedOutroAnim.Get();
  return outro != nullptr && outro->IsPlayingSequence();
}

}  // namespace fight
