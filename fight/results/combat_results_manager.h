// `CombatResultsManager`, least form (the results room completes it with
// both sides' summaries, the best skill and the perks unlocked): the panel
// that shows how a match ended before its end-of-match popup. It shows the
// result and, against the environment, the raid; it counts as open until
// its continue control is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "sim/records/enums.h"

class RaidDef;

struct CombatResultsControls {
  static constexpr const char* kPanel = "CombatResults";
  static constexpr const char* kResult = "Result";
  static constexpr const char* kRaid = "Raid";
  static constexpr const char* kContinue = "Continue";
};

class CombatResultsManager : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.results";

  CombatResultsManager();

  // Shows or hides the panel; it is open while shown.
  void Show(bool show);
  // The panel of a match between two players.
  void Setup(Raid::MatchResult result);
  // The panel of a match against the environment: the raid's name too
  // (none without a raid).
  void SetupPVE(Raid::MatchResult result, const RaidDef* raid);
  // The continue control: the panel closes.
  void OnContinueClicked();

  bool m_IsOpen = false;
  engine::Ref<engine::Label> m_TextResult;
  engine::Ref<engine::Label> m_TextRaid;
};

// The panel over the whole fight screen, hidden until shown.
CombatResultsManager& BuildCombatResultsPanel(engine::Object& parent);
