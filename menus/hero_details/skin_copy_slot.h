// `SkinCopySlot`: the tile of one owned copy of a skin, with the skin's
// name and the copy's collectible number, for picking which copy is
// current on the hero details. A copy that cannot be picked is grey and
// ignores presses.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "menus/hero_details/hero_details_tile_services.h"
#include "sim/records/owned_items.h"
#include "ui/kit/refs.h"

class HeroVariantDef;

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace menus {

class PopupCharacterDetailsHandler;

// The handles of `SkinCopySlot` its layout binds, in one value the
// compiler copies.
struct SkinCopySlotRefs : ui::kit::Refs<SkinCopySlotRefs> {
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Label> m_TextName;
  engine::Ref<engine::Object> m_SelectedFrame;
  engine::Ref<engine::Object> m_Notification;
};

class SkinCopySlot : public engine::Component,
                     public engine::PointerClickHandler,
                     public SkinCopySlotRefs,
                     public HeroDetailsTileServices {
 public:
  std::optional<Raid::SkinInstanceData> m_SkinInstance;
  engine::Ref<PopupCharacterDetailsHandler> m_DetailsPopup;
  bool m_IsUsable = false;

  explicit SkinCopySlot(const HeroDetailsTileServices& services = {}) : HeroDetailsTileServices(services) {}

  void Setup(const HeroVariantDef* variant, const Raid::SkinInstanceData& instance, bool notification, bool usable,
             bool selected);
  // Selecting makes this copy the details' current one; deselecting any
  // tile clears it.
  void SetSelected(bool selected);
  bool Selected() const;
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus
