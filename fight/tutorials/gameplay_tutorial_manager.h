// `GameplayTutorialManager`: the scripted tutorial of a fight. What stands
// here is the least the cards read: the round action the script waits for
// now. The fight controller's work completes this class.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "fight/tutorials/tutorial_highlight_handler.h"

class GameplayTutorialManager : public engine::Component {
 public:
  GameplayTutorialManager() = default;
  GameplayTutorialManager(const GameplayTutorialManager&) = default;

  // The scripted round action the tutorial waits for; none between actions
  // and outside tutorial matches.
  std::optional<TutorialData::RoundActions> m_CurrentAction;
  // Ready presses tracked so far in this tutorial.
  int m_StepCount = 0;

  // The ready step of the script was done; journalled on "fight.tutorial"
  // until the in-fight tutorial moves on by it.
  void ReadyClicked() { GetEngine().GetJournal().Info("fight.tutorial", "ready clicked"); }

  // The scripted action is done: the tutorial moves on. LEAST FORM: the
  // action is forgotten and the step journalled on "fight.tutorial".
  void NextAction();

  // Help messages the tutorial shows between steps.
  enum class Interruption { FIRST_DEATH = 1, FIRST_ULTIMATE_DRAWN = 10 };
  // Whether interruptions are queued at all.
  bool m_InterruptionsEnabled = false;
  std::vector<Interruption> m_PendingInterruptions;
  std::vector<Interruption> m_ShownInterruptions;

  // Queues an interruption once, while interruptions are enabled.
  void AddInterruption(Interruption kind);
  // Shows the queued interruptions one after another. LEAST FORM: each is
  // journalled on "fight.tutorial" and counts as shown at once.
  engine::Task HandleInterruptions();

  // The elements the tutorial may highlight, by kind.
  std::map<TutorialData::RoundActions::HelpData::HighlightType, engine::Ref<TutorialHighlightHandler>>
      m_HighlightReferences;
  // The ready button's highlight on or off.
  void ShowReadyHighlight(bool show);
};
