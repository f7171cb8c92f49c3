/*
 * Builds and fills the popup shown when a match ends. One layout function serves both popup kinds:
 * it creates the window, the handler, two labels and the continue button, and hands the labels to
 * the handler. Setup() has to follow, since until then the title reads victory and the reward line
 * is empty. It also raises m_IsShowing, which a successful ClosePopup() lowers again.
 */
#include "fight/results/popup_end_of_match_handler.h"

#include <string>

#include "core/text/translation.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"

namespace {

// Every result other than a victory or a draw shares the defeat text.
const char* ResultTextId(Raid::MatchResult result) {
  switch (result) {
    case Raid::MatchResult::VICTORY:
      return "GAMEPLAY/TID_VICTORY";
    case Raid::MatchResult::DRAW:
      return "GAMEPLAY/TID_DRAW";
    default:
      return "GAMEPLAY/TID_DEFEAT";
  }
}

// "chests=ID,ID soft=N elo=+N"; the parts without a value are left out.
std::string RewardText(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward) {
  std::string text;
  // Separates parts with two spaces and puts none before the first, so chests A and B, 50 soft and
  // a gain of 12 give "chests=A,B  soft=50  elo=+12".
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += "  ";
    text += part;
  };
  if (reward.m_Chests && !reward.m_Chests->empty()) {
    std::string chests;
    for (const Model::PlayerChest& chest : *reward.m_Chests) {
      if (!chests.empty()) chests += ",";
      chests += chest.m_ChestId.value_or(std::string());
    }
    add("chests=" + chests);
  }
  if (reward.m_SoftCurrency != 0) add("soft=" + std::to_string(reward.m_SoftCurrency));
  if (outcome && outcome->m_DeltaELO != 0) {
    // std::to_string writes a minus sign itself, so only a gain needs its sign added: 12 gives +12
    // and -8 stays -8.
    add(std::string("elo=") + (outcome->m_DeltaELO > 0 ? "+" : "") + std::to_string(outcome->m_DeltaELO));
  }
  return text;
}

void BuildLayout(engine::Object& root, ui::PopupKind kind) {
  using C = EndOfMatchControls;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupEndOfMatchHandler>();
  h.m_PopupType = kind;
  h.m_Title = &ui::kit::Label(root, C::kTitle, "GAMEPLAY/TID_VICTORY", {0.0f, 140.0f}, {800.0f, 120.0f});
  h.m_Reward = &ui::kit::Label(root, C::kReward, "", {0.0f, 0.0f}, {800.0f, 100.0f});
  ui::kit::Button(root, C::kContinue, "MISC/TID_BUTTON_CONTINUE", {0.0f, -200.0f}, {300.0f, 90.0f}, h, C::kContinue);
}

}  // namespace

PopupEndOfMatchHandler::PopupEndOfMatchHandler() {
  // The key is the one BuildLayout gives the button; the two must stay the same for a press to
  // reach Close.
  RegisterCall(EndOfMatchControls::kContinue, &PopupEndOfMatchHandler::Close);
}

void PopupEndOfMatchHandler::Setup(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
                                   Raid::MatchResult result, Raid::SimulationType type) {
  m_Result = result;
  m_MatchType = type;
  m_IsShowing = true;
  ui::kit::SetText(m_Title, GameUtils::GetTranslationOrTerm(ResultTextId(result)));
  ui::kit::SetText(m_Reward, RewardText(outcome, reward));
}

bool PopupEndOfMatchHandler::ClosePopup(bool byManager, bool runDefault) {
  const bool closed = ui::PopupHandler::ClosePopup(byManager, runDefault);
  // The base class can refuse to close. The flag then stays up, so whoever waits on it does not go
  // on while the popup is still open.
  if (closed) m_IsShowing = false;
  return closed;
}

ui::PopupTexts PopupEndOfMatchHandler::ShownTexts() const {
  ui::PopupTexts texts;
  // A label that is not there leaves its text empty.
  if (const engine::Label* title = m_Title.Get()) texts.text = title->Text();
  if (const engine::Label* reward = m_Reward.Get()) texts.subtext = reward->Text();
  return texts;
}

void BuildEndOfMatchPvpLayout(engine::Object& root) { BuildLayout(root, ui::PopupKind::END_MATCH_PVP); }
void BuildEndOfMatchPveLayout(engine::Object& root) { BuildLayout(root, ui::PopupKind::END_MATCH_PVE); }
