// `SelectorVFXAnimators`: the target selector under a character's spawn
// point: a base ring and an icon layer, each on its own animator with the
// bool parameters "show", "hover" and "selected", an icon particle showing
// the selector's icon, and a hover column under an idle selector. The
// targeting effects set it up; its hide animation calls `HideIcon` by name
// once it has played.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/render/particle.h"
#include "fight/links/selector_icon.h"
#include "ui/kit/refs.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SelectorVFXAnimatorsRefs : ui::kit::Refs<SelectorVFXAnimatorsRefs> {
  engine::Ref<engine::Animator> m_AnimatorBase;
  engine::Ref<engine::Animator> m_AnimatorIcons;
  engine::Ref<engine::ParticleSystem> m_IconParticle;
  engine::Ref<engine::Object> m_HoverColumn;
};

class SelectorVFXAnimators : public engine::Component, public SelectorVFXAnimatorsRefs {
 public:
  using SelectorIcon = fight::SelectorIcon;

  SelectorVFXAnimators();
  SelectorVFXAnimators(const SelectorVFXAnimators&) = default;

  engine::SpritePtr m_RandomSprite;
  engine::SpritePtr m_XSprite;
  engine::Color m_BaseColor = engine::Color::White();
  engine::Color m_XColor = engine::Color::White();
  // The selector was last set up hidden; `HideIcon` consumes it.
  bool m_HideIconPending = false;

  void Setup(bool show, SelectorIcon icon, bool hover, bool selected, bool showBase);
  void UpdateHover(bool hover);
  // Receiver of the hide animation.
  void HideIcon();

 private:
  void Journal(bool show, SelectorIcon icon, bool selected) const;
};

const char* ToString(SelectorVFXAnimators::SelectorIcon icon);

}  // namespace fight
