// Test support: STAND-IN for the tutorial dialogue in the root's dialogue
// place, for start-ups without the fight layer. It keeps the step it was
// given, so a test sees a log-out clear it.
#pragma once

#include "engine/core/component.h"
#include "shell/root/dialogue_control.h"

namespace shell_testing {

class RecordingDialogue : public engine::Component, public shell::DialogueControl {
 public:
  void SetupDialogueStep(const DialogueData::DialogueStep* step) override { step_ = step; }
  const DialogueData::DialogueStep* CurrentStep() const override { return step_; }

 private:
  const DialogueData::DialogueStep* step_ = nullptr;
};

}  // namespace shell_testing
