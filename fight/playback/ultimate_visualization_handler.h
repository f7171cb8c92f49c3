// `UltimateVisualizationHandler`: the ultimate-played banner over the fight
// (the hero's face on its side's background, an intro, a hold and an
// outro) and the yellow tint that stays while the ultimate plays, and the
// flag the skill visualiser raises when a draw hands a hero its ultimate.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"

class HeroVariantDef;
namespace ui {
class UIAnimationHandler;
}  // namespace ui

namespace fight {

class UltimateVisualizationHandler : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.playback";
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kHoldSeconds = 1.5f;
  static constexpr const char* kRampProperty = "_ColorRampTexture";

  UltimateVisualizationHandler() = default;
  UltimateVisualizationHandler(const UltimateVisualizationHandler&) = default;

  engine::Ref<engine::UiGroup> m_CanvasGroupUltimate;
  engine::Ref<engine::Object> m_ContainerUltimatePlayed;
  engine::Ref<engine::Object> m_ContainerUltimatePlayInterrupt;
  engine::Ref<engine::UiGroup> m_YellowEffect;
  engine::Ref<engine::Image> m_BackgroundUltimatePlayed;
  engine::Ref<engine::Image> m_BorderUltimatePlayed;
  engine::Ref<engine::Image> m_VFXUltimatePlayed;
  engine::Ref<engine::Image> m_HeroFaceUltimatePlayed;
  engine::Ref<ui::UIAnimationHandler> m_UltiPlayedIntroAnim;
  engine::Ref<ui::UIAnimationHandler> m_UltiPlayedOutroAnim;
  engine::SpritePtr m_UltimatePlayedBackgroundSpritePlayer;
  engine::TextureRef m_UltimatePlayedVFXTexturePlayer;
  engine::SpritePtr m_UltimatePlayedBackgroundSpriteEnemy;
  engine::TextureRef m_UltimatePlayedVFXTextureEnemy;

  bool m_Animating = false;
  bool m_DrawingUlti = false;

  // Shows (`value`) or hides the banner for the hero of that side; a caller
  // that waits resumes once it is fully shown (outro and tint done) or
  // fully hidden.
  engine::Task ShowUltimatePlayedAnimation(bool value, const HeroVariantDef* heroVariant, bool player);
  bool IsOutroPlaying() const;

 private:
  engine::Task Fade(engine::Ref<engine::UiGroup> group, engine::Ref<engine::UiGroup> also, float start, float target);
  // The face of the variant, else of its hero's default variant; empty
  // without a variant.
  static std::string FaceOf(const HeroVariantDef* heroVariant);
};

}  // namespace fight
