/*
 * Fills one row of the raid batch from plain values: the background tells the player's own row
 * from the others, and the ticket pictures are swapped by address. The score text is a free
 * function, so other views can word a score alike.
 */
#include "menus/rankings/ranking_player_slot_pve.h"

#include "core/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/progression/picture.h"
#include "ui/kit/controls.h"

namespace menus {

void RankingPlayerSlotPVE::Setup(bool own, std::int32_t position, const std::string& name, std::int32_t usedTickets,
                                 std::int32_t score) {
  if (engine::Image* background = m_ImageBackground.Get())
    background->SetColor(own ? m_BackgroundColorSelected : m_BackgroundColor);
  ui::kit::SetText(m_Position, std::to_string(position));
  ui::kit::SetText(m_Username, name);
  ui::kit::SetText(m_Score, RaidScoreText(score));
  for (std::size_t i = 0; i < m_Tickets.size(); ++i) {
    // With 3 used tickets, images 0 to 2 show as used. A negative count marks none, as the
    // comparison is signed.
    const bool used = static_cast<std::int64_t>(i) < usedTickets;
    ShowPicture(m_Tickets[i].Get(), used ? m_TicketUsedAsset : m_TicketNotUsedAsset);
  }
}

std::string RaidScoreText(std::int32_t score) {
  return GameUtils::FormatNumber("N0", score) + " <sprite name=ring_icon>";
}

}  // namespace menus
