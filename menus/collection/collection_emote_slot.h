// `CollectionEmoteSlot`: one tile of the collection's emote list (every
// emote, owned or not) or of an opened emote group (every owned copy of one
// emote): locked, owned, equipped and several-copies looks; a click opens
// the emote's details or its group; an owned tile is dragged onto an
// equipped slot, while a locked tile, or a gesture close to vertical,
// scrolls the list.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/slots/slot.h"
#include "core/utils/main_drag.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "sim/records/owned_items.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class EmoteDef;
class InputControl;

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

class CollectionHandler;

// What an emote tile uses of the rest of the game, handed in by the
// collection's layout.
struct CollectionEmoteSlotServices : ui::kit::Services<CollectionEmoteSlotServices> {
  // The emote details a click opens.
  ui::PopupsManager* m_Popups = nullptr;
  // The input's drag flag: a click during another drag does nothing, and a
  // hidden tile ends its drag.
  Slot<InputControl>* m_Input = nullptr;
};

// The handles of `CollectionEmoteSlot` its layout binds, in one value the
// compiler copies.
struct CollectionEmoteSlotRefs : ui::kit::Refs<CollectionEmoteSlotRefs> {
  engine::Ref<engine::Image> m_CollectibleFrameImage;
  engine::Ref<engine::Image> m_ContentImage;
  engine::Ref<engine::Image> m_StackedBubbleImage;
  engine::Ref<engine::Image> m_LockImage;
  engine::Ref<engine::Image> m_CheckImage;
  engine::Ref<engine::Label> m_CollectibleNumberText;
  engine::Ref<engine::Image> m_BubbleImage;
  engine::Ref<engine::Image> m_BubbleFoilImage;
  engine::Ref<engine::Image> m_BubbleFoilEffectImage;
  engine::Ref<engine::ScrollView> m_ScrollRect;

  // Found by the slot among its parents when it is placed in a list.
  static constexpr std::array kOptional{std::string_view("m_ScrollRect")};
};

class CollectionEmoteSlot : public engine::Component,
                            public IMainDraggable,
                            public engine::PointerClickHandler,
                            public engine::BeginDragHandler,
                            public engine::DragHandler,
                            public engine::EndDragHandler,
                            public CollectionEmoteSlotRefs,
                            public CollectionEmoteSlotServices {
 public:
  explicit CollectionEmoteSlot(const CollectionEmoteSlotServices& services = {})
      : CollectionEmoteSlotServices(services) {}

  std::shared_ptr<engine::Material> m_ColorMaterial;
  std::shared_ptr<engine::Material> m_GrayMaterial;
  std::optional<Raid::EmoteInstanceData> m_EmoteData;
  const EmoteDef* m_EmoteDef = nullptr;
  bool m_IsLocked = false;
  engine::Ref<CollectionHandler> m_CollectionHandler;
  bool m_IsMainListSlot = true;
  bool m_IsScrollDrag = false;

  void SetupLockedEmote(const EmoteDef& def, CollectionHandler& collection, engine::ScrollView* scroll);
  void SetupUnlockedEmote(const EmoteDef& def, CollectionHandler& collection, engine::ScrollView* scroll,
                          const Raid::EmoteInstanceData& emote, bool equipped);
  void SetupEmoteInGroup(const EmoteDef& def, CollectionHandler& collection, engine::ScrollView* scroll,
                         const Raid::EmoteInstanceData& emote, bool equipped);
  // The main tile stands for another, equipped copy of its emote.
  void UpdateEmoteGroup(const Raid::EmoteInstanceData& emote);
  void SetEquipped();
  void SetUnequipped();
  void SetUnlockedVisuals();
  void SetBubbleStackedVisuals();
  void RefreshEmote();
  void ResetImage();
  bool IsLocked() const { return m_IsLocked; }
  // The owned copies of the tile's emote; -1 while none is owned.
  int GroupSize() const;

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnDisabled() override;

 private:
  void Bind(const EmoteDef& def, CollectionHandler& collection, const std::optional<Raid::EmoteInstanceData>& emote);
  void ShowCollectible(const std::optional<Raid::EmoteInstanceData>& emote);
  void PaintGraphics(const std::shared_ptr<engine::Material>& material, engine::Color colour);
  void HandToScroll(engine::PointerEvent& event, void (engine::ScrollView::*handler)(engine::PointerEvent&));
};

}  // namespace menus
