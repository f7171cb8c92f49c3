// `HeroCollectionSlot`: one tile of the collection's hero grid: the hero's
// picture and name, a greyed picture with the rating that unlocks it while
// the player does not own the hero, a badge counting the hero's skills that
// can level up, a frame lit under the pointer, and the click that opens the
// hero details.
#pragma once

#include <memory>

#include "core/slots/slot.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

namespace menus {

class HeroShellLinks;
class MenusShellLinks;
class ToDoHandler;

// What a hero tile uses of the rest of the game, handed in by the
// collection's layout.
struct HeroCollectionSlotServices : ui::kit::Services<HeroCollectionSlotServices> {
  // The menus shell while the menus are loaded: its tutorial, which may
  // keep the tile closed.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The hero details a click opens.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

// The handles of `HeroCollectionSlot` its layout binds, in one value the
// compiler copies.
struct HeroCollectionSlotRefs : ui::kit::Refs<HeroCollectionSlotRefs> {
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Label> m_HeroName;
  engine::Ref<ToDoHandler> m_ToDo;
  engine::Ref<engine::Object> m_HighlightAsset;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<engine::Label> m_UnlockText;
};

class HeroCollectionSlot : public engine::Component,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler,
                           public HeroCollectionSlotRefs,
                           public HeroCollectionSlotServices {
 public:
  static constexpr engine::Color kFrameColor{97.0f / 255.0f, 99.0f / 255.0f, 115.0f / 255.0f, 1.0f};
  static constexpr engine::Color kFrameHoverColor{1.0f, 1.0f, 1.0f, 0.75f};

  const HeroDef* m_Hero = nullptr;
  int m_ToDoAmount = 0;
  std::shared_ptr<engine::Material> m_LockedMaterial;

  explicit HeroCollectionSlot(const HeroCollectionSlotServices& services = {});

  void Setup(const HeroDef* hero);
  void Refresh();
  void SetupNotification();
  int GetNotificationAmount() const;
  void OnClick();
  void Highlight(bool on);

  void OnStart() override;
  void OnDisabled() override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 private:
  void PaintFrame(engine::Color colour);
};

}  // namespace menus
