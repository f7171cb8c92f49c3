#include "fight/results/combat_results_manager.h"

#include <iterator>
#include <string>

#include "content/defs/raid_def.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"

namespace {

struct ResultNames {
  const char* name;
  const char* textId;
};

ResultNames NamesOf(Raid::MatchResult result) {
  static const ResultNames kNames[] = {{"VICTORY", "GAMEPLAY/TID_VICTORY"},
                                       {"DEFEAT", "GAMEPLAY/TID_DEFEAT"},
                                       {"DRAW", "GAMEPLAY/TID_DRAW"},
                                       {"OUT_OF_ROUNDS", "GAMEPLAY/TID_OUT_OF_ROUNDS"}};
  const auto index = static_cast<std::size_t>(result);
  // An answer's number outside the known results reads as a defeat.
  return index < std::size(kNames) ? kNames[index] : kNames[1];
}

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};

}  // namespace

CombatResultsManager::CombatResultsManager() {
  RegisterCall(CombatResultsControls::kContinue, &CombatResultsManager::OnContinueClicked);
}

void CombatResultsManager::Show(bool show) {
  GetObject().SetActive(show);
  m_IsOpen = show;
}

void CombatResultsManager::Setup(Raid::MatchResult result) {
  const ResultNames names = NamesOf(result);
  ui::kit::SetText(m_TextResult, GameUtils::GetTranslationOrTerm(names.textId));
  ui::kit::SetText(m_TextRaid, "");
  GetEngine().GetJournal().Info(kChannel, "results", {{"result", names.name}});
}

void CombatResultsManager::SetupPVE(Raid::MatchResult result, const RaidDef* raid) {
  const ResultNames names = NamesOf(result);
  ui::kit::SetText(m_TextResult, GameUtils::GetTranslationOrTerm(names.textId));
  ui::kit::SetText(m_TextRaid, raid != nullptr ? GameUtils::GetTranslationOrTerm(raid->m_NameTID) : std::string());
  GetEngine().GetJournal().Info(kChannel, "results",
                                {{"raid", raid != nullptr ? raid->m_Id : std::string()}, {"result", names.name}});
}

void CombatResultsManager::OnContinueClicked() {
  if (!m_IsOpen) return;
  GetEngine().GetJournal().Info(kChannel, "results", {{"click", "1"}, {"closed", "true"}});
  Show(false);
}

CombatResultsManager& BuildCombatResultsPanel(engine::Object& parent) {
  using C = CombatResultsControls;
  engine::Object& panel = ui::kit::Panel(parent, C::kPanel, {0.0f, 0.0f}, kScreen, false);
  ui::kit::Image(panel, "Background", {0.0f, 0.0f}, kScreen).SetColor({0.05f, 0.06f, 0.1f, 0.92f});
  auto& results = panel.Add<CombatResultsManager>();
  engine::Label& result = ui::kit::Label(panel, C::kResult, "", {0.0f, 160.0f}, {900.0f, 140.0f});
  result.SetFontSize(96.0f);
  result.SetAlignment(engine::TextAlign::Center);
  engine::Label& raid = ui::kit::Label(panel, C::kRaid, "", {0.0f, 20.0f}, {900.0f, 80.0f});
  raid.SetAlignment(engine::TextAlign::Center);
  results.m_TextResult = &result;
  results.m_TextRaid = &raid;
  ui::kit::Button(panel, C::kContinue, "MISC/TID_BUTTON_CONTINUE", {0.0f, -300.0f}, {320.0f, 90.0f}, results,
                  C::kContinue);
  return results;
}
