// `RaidModifierIconHandler`: a raid modifier's round icon in its side's
// frame, with a tooltip of the modifier's name in the side's colour above
// its description at the raid's level. The fight screen shows one per side;
// the raid entry popup another pair.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

class RaidModifierIconHandler : public engine::Component {
 public:
  static constexpr const char* kPlayerColour = "6DAEFF";
  static constexpr const char* kEnemyColour = "FF5F5F";

  RaidModifierIconHandler() = default;
  RaidModifierIconHandler(const RaidModifierIconHandler&) = default;

  engine::Ref<engine::Image> m_ImageModifier;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::SpritePtr m_SpritePlayerFrame;
  engine::SpritePtr m_SpriteEnemyFrame;
  // Shows its tag as the text itself (`m_TidIsText`).
  engine::Ref<ui::InfoTooltipProvider> m_TooltipPlayerModifier;

  // An unknown power leaves the icon as it was, with an error line.
  void Setup(const std::string& powerId, int level, bool isPlayer);
};

}  // namespace fight
