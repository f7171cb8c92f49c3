// `SpellTrackingSlotHandler`: one line of the skill details popup's
// statistics: the statistic's name in light blue with a colon, its count
// on the next line at 80 % size, and its icon.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace fight {

class SpellTrackingSlotHandler : public engine::Component {
 public:
  SpellTrackingSlotHandler() = default;
  SpellTrackingSlotHandler(const SpellTrackingSlotHandler&) = default;

  engine::Ref<engine::Label> m_TrackingText;
  engine::Ref<engine::Image> m_Icon;

  void Setup(const std::string& label, int count, const engine::SpritePtr& icon);
};

}  // namespace fight
