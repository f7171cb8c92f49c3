// The small parts of the ranking screens: `RankingModeSlot`, a hover-lit
// button that opens the ranking popup it was given; `RankingPlayerSlot`,
// one row of a raid ranking (position, name, raid progress as squares,
// points; the player's own row highlighted); `RankingSeparatorSlot`, a
// separator row with a text on a coloured background.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_kind.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

class RankingModeSlot : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
 public:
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

// The handles of `RankingPlayerSlot` its layout binds, in one value the
// compiler copies.
struct RankingPlayerSlotRefs : ui::kit::Refs<RankingPlayerSlotRefs> {
  engine::Ref<engine::Label> m_TextPosition;
  engine::Ref<engine::Label> m_TextPlayerName;
  engine::Ref<engine::Label> m_TextMatches;
  engine::Ref<engine::Label> m_TextPoints;
  engine::Ref<engine::Image> m_ImageSelected;
};

class RankingPlayerSlot : public engine::Component, public RankingPlayerSlotRefs {
 public:
  void Setup(bool ownRow, int position, const std::string& name, int done, int total, int points);
  // One square sprite per raid: the done ones white (grey on the own row),
  // then black ones up to `total`.
  static std::string GetRaidProgress(bool ownRow, int done, int total);
};

// The handles of `RankingSeparatorSlot` its layout binds, in one value the
// compiler copies.
struct RankingSeparatorSlotRefs : ui::kit::Refs<RankingSeparatorSlotRefs> {
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Image> m_BackgroundImage;
};

class RankingSeparatorSlot : public engine::Component, public RankingSeparatorSlotRefs {
 public:
  void Setup(const std::string& text, const engine::Color& colour);
};

}  // namespace menus
