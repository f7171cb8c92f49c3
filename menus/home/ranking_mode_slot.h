// `RankingModeSlot`: the home's hover-lit ranking button over a play mode's
// tile; a click opens the ranking popup it was given.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_kind.h"

namespace engine {
class Image;
}

namespace ui {
class PopupsManager;
}

namespace menus {

// What the button uses of the rest of the game, handed in by the home's
// layout.
struct RankingModeSlotServices : ui::kit::Services<RankingModeSlotServices> {
  // The ranking popup a click opens.
  ui::PopupsManager* m_Popups = nullptr;
};

class RankingModeSlot : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public RankingModeSlotServices {
 public:
  explicit RankingModeSlot(const RankingModeSlotServices& services = {}) : RankingModeSlotServices(services) {}

  ui::PopupKind m_PopupOnClick = ui::PopupKind::UNDEFINED;
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Color m_NormalColor = engine::Color::Clear();
  engine::Color m_HoveredColor = engine::Color::Clear();

  void OnStart() override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  // Any pointer button; nothing while input is blocked or without a popup.
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus
