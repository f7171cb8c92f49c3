// `RarityTagHandler`: a small tag showing a rarity's name in upper case,
// coloured with that rarity's text and banner colours.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class RarityDef;

namespace ui {

// The handles of `RarityTagHandler` its layout binds, in one value the
// compiler copies.
struct RarityTagRefs : ui::kit::Refs<RarityTagRefs> {
  engine::Ref<engine::Image> m_RarityBackground;
  engine::Ref<engine::Image> m_RarityInnerBackground;
  engine::Ref<engine::Label> m_RarityText;
};

class RarityTagHandler : public engine::Component, public RarityTagRefs {
 public:
  std::shared_ptr<const RarityDef> m_RarityDef;

  void SetRarity(std::shared_ptr<const RarityDef> rarity);
};

}  // namespace ui
