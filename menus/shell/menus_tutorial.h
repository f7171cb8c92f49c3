// The menus tutorial's state as the shell reads it: which tutorial runs
// (`m_TutorialIndex`) and how far it is (`m_StepCounter`, 0 while none
// runs). STAND-IN for the tutorial manager of the menus, which drives it.
#pragma once

namespace menus {

struct MenusTutorial {
  int m_StepCounter = 0;
  int m_TutorialIndex = 0;

  bool TutorialInProgress() const { return m_StepCounter >= 1; }
  // One step further while a tutorial runs.
  void ProgressTutorial() {
    if (TutorialInProgress()) ++m_StepCounter;
  }
};

}  // namespace menus
