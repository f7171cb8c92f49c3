// The tutorial dialogue as the accounts layer and the tutorial reach it:
// the step shown, null for none (a log-out clears it). The root holds the
// dialogue manager through it; the fight layer's registration fills the
// place.
#pragma once

#include "content/tables/tips_system.h"

namespace shell {

class DialogueControl {
 public:
  virtual ~DialogueControl() = default;
  // Null clears the dialogue.
  virtual void SetupDialogueStep(const DialogueData::DialogueStep* step) = 0;
  virtual const DialogueData::DialogueStep* CurrentStep() const = 0;
};

}  // namespace shell
