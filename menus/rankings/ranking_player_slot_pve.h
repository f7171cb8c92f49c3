// `RankingPlayerSlotPVE`: one row of the player's raid batch: position,
// name, raid score and the week's raid tickets, the used ones first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

// The handles of `RankingPlayerSlotPVE` its layout binds, in one value the
// compiler copies.
struct RankingPlayerSlotPVERefs : ui::kit::Refs<RankingPlayerSlotPVERefs> {
  engine::Ref<engine::Label> m_Position;
  engine::Ref<engine::Label> m_Username;
  engine::Ref<engine::Label> m_Score;
  std::vector<engine::Ref<engine::Image>> m_Tickets;
  engine::Ref<engine::Image> m_ImageBackground;
};

class RankingPlayerSlotPVE : public engine::Component, public RankingPlayerSlotPVERefs {
 public:
  static constexpr engine::Color kOwnColour{1.0f, 1.0f, 1.0f, 0.25f};
  static constexpr engine::Color kPlainColour{220.0f / 255.0f, 25.0f / 255.0f, 19.0f / 255.0f, 0.0f};

  engine::Color m_BackgroundColorSelected = kOwnColour;
  engine::Color m_BackgroundColor = kPlainColour;
  // Picture addresses of a ticket left and of a ticket used.
  std::string m_TicketNotUsedAsset;
  std::string m_TicketUsedAsset;

  // More used tickets than images mark every image used.
  void Setup(bool own, std::int32_t position, const std::string& name, std::int32_t usedTickets, std::int32_t score);
};

// The raid score followed by the ring sprite ("1,250 <sprite name=ring_icon>").
std::string RaidScoreText(std::int32_t score);

}  // namespace menus
