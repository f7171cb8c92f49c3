// `ScreenTutorialPointers`: the fight screen's tutorial pointers: the
// hand's drag, remove, swap and click demonstrations, the tutorial message
// banners and the highlight arrow. One hand demonstration runs at a time;
// a new one replaces the running one. Defined with the tutorials
// (`fight/tutorials/screen_tutorial_pointers.cpp`), whose hand and arrow
// they drive; the screen only holds them.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/core/vector_math.h"
#include "fight/screen/screen_part.h"

namespace engine {
class RectNode;
}

namespace fight {

class SkillChosenHandler;
class SkillHandler;

class ScreenTutorialPointers : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  void SetTutorialHandOrigin(const fight::SkillHandler& card);
  void SetTutorialHandOrigin(const fight::SkillChosenHandler& card);
  // An empty target id drags towards the screen centre.
  void ShowTutorialHandTargeting(bool show, const fight::SkillHandler* card, const std::string& targetDefId);
  void ShowTutorialHandRemove(bool show, const std::string& skillDefId);
  void ShowTutorialHandSwap(bool show, const std::string& skillDefId, const std::string& otherSkillDefId);
  // Waits for the chosen card, shows the remove demonstration for a while.
  engine::Task ShowTutorialHandRemoveCoroutine(std::string skillDefId);
  void ShowTutorialHandRemoveCoroutineHelper(const std::string& skillDefId);
  // Only while the timed remove demonstration shows: hides it and every
  // tutorial message.
  void HideTutorialHandRemove();
  void ShowHandClickingSkill(bool show, const std::string& skillDefId);
  void ShowHandClickingTarget(bool show, engine::Vec3 position);
  bool DraggingIndicatedSkill(const std::string& skillDefId) const;
  void ShowTutorialMessage(bool show, const std::string& text, int position);
  void ShowHighlightArrow(bool show, const engine::RectNode* element);
  void ShowHighlightArrow(bool show, engine::Vec3 position, bool flip);
  bool IsTutorialHandTaskRunning() const { return m_TutorialHandTask.IsRunning(); }

 private:
  engine::Task TutorialHandTask(engine::Vec3 target, std::string skillDefId, float movementTime);
  void StartTutorialHandTask(engine::Vec3 target, const std::string& skillDefId, float movementTime);
  void StopTutorialHand();

  engine::TaskHandle m_TutorialHandTask;
};

}  // namespace fight
