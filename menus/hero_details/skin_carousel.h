// `SkinCarousel`: the hero details' strip of skin cards under the skins'
// rows: one `CarouselCosmeticCardHandler` per skin tile, in the tiles'
// order, with the tile's name and cost; the card of the active skin reads
// "current" and the one after it is the next. The strip is narrower than
// the card's centring offset expects (a screen-wide strip), so it does not
// scroll to centre the current card.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "model/player/hero_id.h"
#include "ui/kit/refs.h"

namespace engine {
class Object;
class RectNode;
class ScrollView;
}  // namespace engine

namespace menus {

class CarouselCosmeticCardHandler;
class SkinSelectorSlot;

struct SkinCarouselControls {
  static constexpr const char* kCarousel = "SkinCarousel";
  static constexpr const char* kCard = "Card";
  static constexpr const char* kCurrent = "Current";
  static constexpr const char* kTier = "Tier";
  static constexpr const char* kCost = "Cost";
};

// The handles of `SkinCarousel` its layout binds, in one value the
// compiler copies.
struct SkinCarouselRefs : ui::kit::Refs<SkinCarouselRefs> {
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<engine::RectNode> m_ContentPanel;
  // The card every card is made from (kept hidden).
  engine::Ref<engine::Object> m_CardTemplate;
};

class SkinCarousel : public engine::Component, public SkinCarouselRefs {
 public:
  std::vector<engine::Ref<CarouselCosmeticCardHandler>> m_Cards;

  // One card per tile, `active` the copy worn; the cards made before go.
  void ShowSkins(const std::vector<engine::Ref<SkinSelectorSlot>>& tiles, const std::optional<Model::HeroId>& active);
};

SkinCarousel& BuildSkinCarousel(engine::Object& parent, engine::Vec2 at, engine::Vec2 size);

}  // namespace menus
