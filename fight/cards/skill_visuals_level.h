// `SkillVisualsLevel`: the level badge of a card: a row of rarity markers
// tinted in the rarity's colour and the level text ("Level 7", or with
// extra levels the owned level followed by a gold "+2"). The marker images
// that carry a sprite in the layout are drawn; the level decides nothing
// about them. The hand card tints the markers through `ApplyColorFilter`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

class RarityDef;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace fight {

class SkillVisualsLevel : public engine::Component {
 public:
  SkillVisualsLevel() = default;
  SkillVisualsLevel(const SkillVisualsLevel&) = default;

  engine::Ref<engine::Label> m_TextLevel;
  std::vector<engine::Ref<engine::Image>> m_RarityImages;
  // The level text is the bare total, without header or suffix.
  bool m_IgnoreLevelHeader = false;

  // `level` is the total, extra levels included; fewer than 1 extra level
  // counts as none. Shows the badge.
  void Setup(const RarityDef& rarity, int level, int extraLevels);
  void Show(bool shown);
  // Tints every marker; the level text keeps its colour.
  void ApplyColorFilter(engine::Color color);

  // The level text the badge writes.
  static std::string LevelText(int level, int extraLevels, bool ignoreHeader);

 private:
  void TintMarkers(engine::Color color);
};

}  // namespace fight
