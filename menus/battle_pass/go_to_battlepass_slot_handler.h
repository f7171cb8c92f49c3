// `GoToBattlepassSlotHandler`: a button at an edge of the battle pass track
// that shows a level number or a hero skin's icon and, when tapped, scrolls
// the track to its slot through the callback the screen gives it; a tap
// while the track's animated scroll runs does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace menus {

class PopupBattlepassHandler;

// The handles of `GoToBattlepassSlotHandler` its layout binds, in one value the
// compiler copies.
struct GoToBattlepassSlotRefs : ui::kit::Refs<GoToBattlepassSlotRefs> {
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Label> m_LevelText;
  engine::Ref<engine::Object> m_LevelContainer;
  // The screen whose animated scroll a tap waits out.
  engine::Ref<PopupBattlepassHandler> m_Screen;
};

class GoToBattlepassSlotHandler : public engine::Component, public GoToBattlepassSlotRefs {
 public:
  using OnClick = std::function<void(int32_t)>;

  GoToBattlepassSlotHandler();
  GoToBattlepassSlotHandler(const GoToBattlepassSlotHandler&) = default;

  int32_t m_Index = 0;
  OnClick m_OnClick;

  void SetupLevel(const std::string& text, int32_t slot, OnClick onClick);
  void SetupSprite(int32_t slot, OnClick onClick);
  void OnPointerClick();
};

}  // namespace menus
