// `HomePlayTutorialLinks`: what the home screen's Play button asks of the
// menus tutorial: whether a stage runs and which, whether it waits for
// Play (and that wait over), its end at once, and one step further. The
// shell hands the tutorial behind it, so the home reaches the tutorial
// without naming its class.
// Answered by `TutorialMenusManager`, which `MenusManager::HomePlayTutorial` hands out.
#pragma once

namespace menus {

class HomePlayTutorialLinks {
 public:
  virtual ~HomePlayTutorialLinks() = default;

  // Whether a stage runs, and its step counter (0 while none runs).
  virtual bool TutorialInProgress() const = 0;
  virtual int GetTutorialStage() const = 0;
  // Whether the stage that runs or ran last leads to the choice of the
  // first hero.
  virtual bool LeadsToHeroSelection() const = 0;
  // Whether the stage waits for Play; its wait ends with its arrow hidden.
  virtual bool WaitsForPlay() const = 0;
  virtual void StopWaitingForPlay() = 0;
  // The running stage ends at once.
  virtual void ForceEndTutorial() = 0;
  // One step further while a stage runs.
  virtual void ProgressTutorial() = 0;

 protected:
  HomePlayTutorialLinks() = default;
  HomePlayTutorialLinks(const HomePlayTutorialLinks&) = default;
  HomePlayTutorialLinks& operator=(const HomePlayTutorialLinks&) = default;
};

}  // namespace menus
