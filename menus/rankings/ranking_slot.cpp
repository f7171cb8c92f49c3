/*
 * Fills one leaderboard row from plain values. The three public set-ups pass through SetupSlot for
 * the background, position and name, then hand SetPoints the number with their own suffix, if they
 * have one. No value is kept from one call to the next, so a row can be set up again for another
 * player.
 */
#include "menus/rankings/ranking_slot.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"

namespace menus {

void RankingSlot::SetupPVPSlot(bool own, std::int32_t position, const std::string& name, std::int32_t points,
                               bool alternate) {
  SetupSlot(own, position, name, alternate);
  SetPoints(std::to_string(points) + " <sprite name=trophy_icon>");
}

void RankingSlot::SetupTournamentSlot(bool own, std::int32_t position, const std::string& name, std::int32_t points,
                                      bool alternate) {
  SetupSlot(own, position, name, alternate);
  SetPoints(std::to_string(points) + " <sprite name=trophy_event_icon>");
}

void RankingSlot::SetupBattleToMasterSlot(bool own, std::int32_t position, const std::string& name, std::int32_t points,
                                          bool alternate) {
  SetupSlot(own, position, name, alternate);
  SetPoints(std::to_string(points));
}

void RankingSlot::SetupSlot(bool own, std::int32_t position, const std::string& name, bool alternate) {
  if (engine::Image* background = m_ImageBackground.Get()) {
    // The colours come from the members, not the constants, so a colour changed on the instance
    // shows at the next set-up. Without a background image the texts are still written.
    background->SetColor(own ? m_BackgroundColorSelected : alternate ? m_BackgroundColorY : m_BackgroundColorN);
  }
  ui::kit::SetText(m_TextPosition, std::to_string(position));
  ui::kit::SetText(m_TextPlayerName, name);
}

void RankingSlot::SetPoints(const std::string& text) { ui::kit::SetText(m_TextPoints, text); }

}  // namespace menus
