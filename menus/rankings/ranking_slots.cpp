/*
 * Writes raid ranking rows and coloured separators into their bound labels and images. A player
 * row picks one text colour for its four cells and turns its raid counts into a run of sprite
 * tags, so the progress is an ordinary label text like the others.
 */
#include "menus/rankings/ranking_slots.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"

namespace menus {

namespace {

constexpr const char* kDoneSquare = "<sprite name=\"square_icon\" color=#FFFFFF>";
constexpr const char* kOwnDoneSquare = "<sprite name=\"square_icon\" color=#B0B0B0>";
constexpr const char* kMissingSquare = "<sprite name=\"square_icon\" color=#000000>";

// A cell of the row: its text in the row's colour.
void WriteCell(const engine::Ref<engine::Label>& cell, const std::string& text, const engine::Color& colour) {
  ui::kit::SetText(cell, text);
  ui::kit::SetColour(cell, colour);
}

}  // namespace

void RankingPlayerSlot::Setup(bool ownRow, int position, const std::string& name, int done, int total, int points) {
  if (engine::Image* selected = m_ImageSelected.Get()) selected->SetEnabled(ownRow);
  const engine::Color colour = ownRow ? engine::Color::Black() : engine::Color::White();
  WriteCell(m_TextPosition, std::to_string(position), colour);
  WriteCell(m_TextPlayerName, name, colour);
  WriteCell(m_TextMatches, GetRaidProgress(ownRow, done, total), colour);
  WriteCell(m_TextPoints, std::to_string(points), colour);
}

std::string RankingPlayerSlot::GetRaidProgress(bool ownRow, int done, int total) {
  // A negative count is taken as 0. Without this, done = -1 and total = 3 would start the second
  // loop at -1 and write four black squares instead of three.
  const int written = std::max(done, 0);
  std::string text;
  for (int i = 0; i < written; ++i) text += ownRow ? kOwnDoneSquare : kDoneSquare;
  // Does not run when done reaches total: 6 of 5 leaves the six done squares, as total does not
  // cap the first loop.
  for (int i = written; i < total; ++i) text += kMissingSquare;
  return text;
}

void RankingSeparatorSlot::Setup(const std::string& text, const engine::Color& colour) {
  ui::kit::SetText(m_Text, text);
  if (engine::Image* background = m_BackgroundImage.Get()) background->SetColor(colour);
}

}  // namespace menus
