// PLACEHOLDER until the fight layer brings the real `DialogueManager`:
// tutorial dialogues, until the fight client shows them. It
// keeps the step it was given, so that a log-out clears the dialogue.
#pragma once

#include "engine/core/component.h"
#include "shell/root/dialogue_control.h"

namespace shell {

class DialogueManager : public engine::Component, public DialogueControl {
 public:
  // Null clears the dialogue.
  void SetupDialogueStep(const DialogueData::DialogueStep* step) override { step_ = step; }
  const DialogueData::DialogueStep* CurrentStep() const override { return step_; }

 private:
  const DialogueData::DialogueStep* step_ = nullptr;
};

}  // namespace shell
