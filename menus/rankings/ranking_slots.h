// The small parts of the ranking screens: `RankingPlayerSlot`, one row of
// a raid ranking (position, name, raid progress as squares, points; the
// player's own row highlighted); `RankingSeparatorSlot`, a separator row
// with a text on a coloured background.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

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
