// `PopupEndOfMatchHandler`, least form (the results room completes it): the
// end-of-match popup of a two-player match (END_MATCH_PVP) or a match
// against the environment (END_MATCH_PVE). It shows the result, what the
// reward holds and the rating's change, and a button that closes it; the
// fight controller waits while it shows.
#pragma once

#include <optional>
#include <string>

#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "model/fight/match_models.h"
#include "sim/records/enums.h"
#include "ui/popups/popup_handler.h"

struct EndOfMatchControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kReward = "Reward";
  static constexpr const char* kContinue = "Continue";
};

class PopupEndOfMatchHandler : public ui::PopupHandler {
 public:
  PopupEndOfMatchHandler();

  // Shows the result and the reward; the popup counts as showing until it
  // closes. `outcome` is none after a local match.
  void Setup(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
             Raid::MatchResult result, Raid::SimulationType type);

  bool m_IsShowing = false;
  // Shown at the end of the last tutorial.
  bool m_Tutorial = false;
  Raid::MatchResult m_Result = Raid::MatchResult::VICTORY;
  Raid::SimulationType m_MatchType = Raid::SimulationType::UNDEFINED;
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Label> m_Reward;

  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;
};

// The popups' layouts (registered for END_MATCH_PVP and END_MATCH_PVE).
void BuildEndOfMatchPvpLayout(engine::Object& root);
void BuildEndOfMatchPveLayout(engine::Object& root);
