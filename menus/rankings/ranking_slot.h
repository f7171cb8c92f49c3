// `RankingSlot`: one row of an ELO leaderboard (position, display name,
// points) whose background marks the signed-in player's own row and
// stripes the others. The PvP and tournament leaderboards and the home
// screen's battle-to-master section make their rows from it; the three set-ups
// differ only in the sprite written after the points.
#pragma once

#include <cstdint>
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

// The handles of `RankingSlot` its layout binds, in one value the
// compiler copies.
struct RankingSlotRefs : ui::kit::Refs<RankingSlotRefs> {
  engine::Ref<engine::Label> m_TextPosition;
  engine::Ref<engine::Label> m_TextPlayerName;
  engine::Ref<engine::Label> m_TextPoints;
  engine::Ref<engine::Image> m_ImageBackground;
};

class RankingSlot : public engine::Component, public RankingSlotRefs {
 public:
  static constexpr engine::Color kOwnColour{1.0f, 1.0f, 1.0f, 0.25f};
  static constexpr engine::Color kPlainColour{220.0f / 255.0f, 25.0f / 255.0f, 19.0f / 255.0f, 0.0f};
  static constexpr engine::Color kStripeColour{220.0f / 255.0f, 25.0f / 255.0f, 19.0f / 255.0f, 0.25f};

  engine::Color m_BackgroundColorSelected = kOwnColour;
  engine::Color m_BackgroundColorN = kPlainColour;
  engine::Color m_BackgroundColorY = kStripeColour;

  // The points followed by the arena trophy.
  void SetupPVPSlot(bool own, std::int32_t position, const std::string& name, std::int32_t points, bool alternate);
  // The points followed by the event trophy.
  void SetupTournamentSlot(bool own, std::int32_t position, const std::string& name, std::int32_t points,
                           bool alternate);
  // The points alone.
  void SetupBattleToMasterSlot(bool own, std::int32_t position, const std::string& name, std::int32_t points,
                               bool alternate);

 private:
  // The own-row colour wins over the stripe.
  void SetupSlot(bool own, std::int32_t position, const std::string& name, bool alternate);
  void SetPoints(const std::string& text);
};

}  // namespace menus
