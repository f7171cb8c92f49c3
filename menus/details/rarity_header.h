// The header the perk, item and emote detail popups share: the name over
// a band tinted with the rarity's marker colour, the rarity's name in its
// text colour, and a gradient behind the whole popup in the same colour.
#pragma once

#include <string>

#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "ui/kit/refs.h"

class RarityDef;

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace menus {

struct RarityHeader : ui::kit::Refs<RarityHeader> {
  static constexpr const char* kName = "Header/Name";
  static constexpr const char* kRarity = "Header/Rarity";

  engine::Ref<engine::Label> m_Name;
  engine::Ref<engine::Label> m_Rarity;
  engine::Ref<engine::Image> m_HeaderBackground;
  engine::Ref<engine::Image> m_GradientBackground;

  // The name and rarity of a definition; nothing of the rarity without one.
  void Show(const std::string& name, const RarityDef* rarity) const;
};

// The gradient over the whole of `root` (of `size`) and the header at its top.
RarityHeader BuildRarityHeader(engine::Object& root, engine::Vec2 size);

}  // namespace menus
