/*
 * Drives the end-of-season popup as one timed sequence. Setup parses the old maximum, shows its
 * league and starts a coroutine that waits for a press, counts the number to kResetElo while the
 * congratulations and hint fade out, pauses, then switches to the new season's texts and fades the
 * close button in. The coroutine and Setup write the same labels, so only one sequence may run at
 * a time. One alpha drives all the canvas groups; the containers' visibility decides which of them
 * is seen.
 */
#include "menus/progression/season/popup_end_of_season_handler.h"

#include <algorithm>
#include <charconv>

#include "content/game_utils/league_utils.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

constexpr const char* kTrophyIcon = "<sprite name=trophy_icon>";

// A line break, the count and the trophy icon.
std::string Count(std::int32_t value) {
  // The leading break puts the number on the line under the league name. During the count no name
  // precedes it, and the break keeps the number on that second line.
  std::string text(1, '\n');
  text += std::to_string(value);
  text += kTrophyIcon;
  return text;
}

}  // namespace

PopupEndOfSeasonHandler::PopupEndOfSeasonHandler() {
  // The layout's close button refers to this call by the string "OnClose", so both places must
  // change together.
  RegisterCall("OnClose", &PopupEndOfSeasonHandler::OnClose);
  RegisterCall("DebugTest", &PopupEndOfSeasonHandler::DebugTest);
}

void PopupEndOfSeasonHandler::Setup(const std::string& previousMaximum) {
  // The layout leaves the root inactive, so it has to be switched on here.
  GetObject().SetActive(true);
  ui::kit::SetShown(m_ContainerCongratulations, true);
  ui::kit::SetShown(m_TextTitle, true);
  ui::kit::SetShown(m_TextSubtitle, true);
  ui::kit::SetText(m_TextTitle, GameUtils::GetTranslation("PROGRESSION/TID_REACHED_LEAGUE"));
  ui::kit::SetShown(m_ContainerClickAnywhere, true);
  ui::kit::SetShown(m_ContainerButton, false);
  std::int32_t previous = 0;
  const char* end = previousMaximum.data() + previousMaximum.size();
  const auto parsed = std::from_chars(previousMaximum.data(), end, previous);
  // from_chars skips no leading spaces and stops at the first non-digit, so the end check is what
  // rejects text such as "2400x". A number too large for 32 bits is caught by the error code.
  if (previousMaximum.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
    GetEngine().GetJournal().Warning(
        "ui.popups", "END_SEASON: the previous maximum '" + previousMaximum + "' is not a number; 2400 stands for it");
    previous = kResetElo;
  }
  ui::kit::SetText(m_TextSubtitle, GameUtils::GetLeagueName(previous, true) + Count(previous));
  // A repeated Setup, for instance through DebugTest, would otherwise leave two sequences writing
  // to the same labels.
  engine::StopAllTasks(*this);
  engine::StartTask(*this, PlaySeasonResetSequence(previous));
}

engine::Task PopupEndOfSeasonHandler::PlaySeasonResetSequence(std::int32_t previousMaxElo) {
  // A press in the opening frame already starts the count.
  while (!GameUtils::WasAnyInputPressedThisFrame()) co_await engine::NextFrame();
  ui::kit::SetShown(m_TextSubtitle, true);
  float timer = 0.0f;
  // The body runs before the first time check, so the count opens on the old maximum at full
  // alpha.
  do {
    const float share = std::clamp(timer / kCountSeconds, 0.0f, 1.0f);
    // A straight line between both numbers, cut to a whole one: 3000 shows 2700 after half a
    // second. A maximum below 2400 counts upwards by the same formula.
    const auto shown = static_cast<std::int32_t>(static_cast<float>(previousMaxElo) +
                                                 static_cast<float>(kResetElo - previousMaxElo) * share);
    ui::kit::SetText(m_TextSubtitle, Count(shown));
    // The fade takes the first 0.2 of the count's 1 second; the groups stay at alpha 0 for the
    // rest.
    SetCanvasGroupsAlpha(1.0f - std::clamp(timer / kFadeSeconds, 0.0f, 1.0f));
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
  } while (timer < kCountSeconds);
  // The loop ends without drawing the final step, so the exact reset value is written here.
  ui::kit::SetText(m_TextSubtitle, Count(kResetElo));
  co_await engine::Seconds(kPauseSeconds);

  ui::kit::SetShown(m_ContainerCongratulations, false);
  ui::kit::SetShown(m_ContainerClickAnywhere, false);
  ui::kit::SetShown(m_ContainerButton, true);
  // The button is visible during its fade but must not react until the fade is done.
  ui::kit::SetInteractable(m_ContainerButton, false);
  ui::kit::SetText(m_TextTitle, GameUtils::GetTranslation("PROGRESSION/TID_NEW_SEASON_BEGINS"));
  ui::kit::SetText(m_TextSubtitle, GameUtils::GetLeagueName(kResetElo, true) + Count(kResetElo));
  timer = 0.0f;
  while (timer < kFadeSeconds) {
    SetCanvasGroupsAlpha(std::clamp(timer / kFadeSeconds, 0.0f, 1.0f));
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
  }
  ui::kit::SetInteractable(m_ContainerButton, true);
  // The last pass of the fade stops short of 1, so full alpha is set explicitly.
  SetCanvasGroupsAlpha(1.0f);
}

void PopupEndOfSeasonHandler::SetCanvasGroupsAlpha(float alpha) {
  for (const engine::Ref<engine::UiGroup>& group : m_CanvasGroups) {
    if (engine::UiGroup* g = group.Get()) g->SetAlpha(alpha);
  }
}

void PopupEndOfSeasonHandler::OnClose() { ClosePopup(false, true); }

bool PopupEndOfSeasonHandler::ClosePopup(bool byManager, bool runDefault) {
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

void PopupEndOfSeasonHandler::DebugTest() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without a signed-in player and loaded data nothing happens, and the popup stays as it was.
  if (GameUtils::IsUserAuthenticated() && player != nullptr) Setup(std::to_string(player->m_MaxELO));
}

ui::PopupTexts PopupEndOfSeasonHandler::ShownTexts() const {
  ui::PopupTexts texts;
  // The text is read from the live label, so during the sequence it is whatever the sequence last
  // wrote.
  if (const engine::Label* title = m_TextTitle.Get()) texts.title = title->Text();
  if (const engine::Label* subtitle = m_TextSubtitle.Get()) texts.text = subtitle->Text();
  return texts;
}

}  // namespace menus
