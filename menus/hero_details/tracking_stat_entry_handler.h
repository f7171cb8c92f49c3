// `TrackingStatEntryHandler`: one row of the tracked-statistics panel: the
// statistic's picture, its translated name (the text id itself when it has
// no translation) and the count.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/sprite_asset_handler.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

// The handles of `TrackingStatEntryHandler` its layout binds, in one value the
// compiler copies.
struct TrackingStatEntryRefs : ui::kit::Refs<TrackingStatEntryRefs> {
  engine::Ref<engine::Label> m_TextStatName;
  engine::Ref<engine::Label> m_TextStatValue;
  engine::Ref<engine::Image> m_ImageStat;
};

class TrackingStatEntryHandler : public engine::Component, public TrackingStatEntryRefs {
 public:
  // `image` is a sprite address; an empty or unknown one leaves the
  // picture blank.
  void Setup(const std::string& image, const std::string& tid, int32_t value);
  void OnDestroyed() override { m_Sprite.Release(); }

 private:
  SpriteAssetHandler m_Sprite;
};

}  // namespace menus
