/*
 * Forwards four requests from the account code to the match, dialogue and purchase managers. Each
 * call looks its manager up again through the persistent root, so no pointer is kept between calls
 * and a manager that appears later is picked up. The engine parameter takes no part in the lookup.
 */
#include "account/session/session_game_calls.h"

#include "engine/core/engine.h"
#include "shell/root/dialogue_control.h"
#include "shell/root/match_control.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/purchase_control.h"

namespace account {

namespace {

shell::PersistentManagers* Root() { return shell::PersistentManagers::Instance(); }

// Null stands for a missing root as well as a missing manager, so callers test one pointer.
shell::PurchaseControl* Purchases() {
  shell::PersistentManagers* root = Root();
  return root != nullptr ? root->Purchases() : nullptr;
}

}  // namespace

void RequestFirstTutorialMatch(engine::Engine& /*engine*/) {
  shell::PersistentManagers* root = Root();
  if (shell::MatchControl* match = root != nullptr ? root->Match() : nullptr) match->StartTrainingGroundMatch(nullptr);
}

void ClearTutorialDialogue(engine::Engine& /*engine*/) {
  shell::PersistentManagers* root = Root();
  if (shell::DialogueControl* dialogue = root != nullptr ? root->Dialogue() : nullptr) {
    dialogue->SetupDialogueStep(nullptr);
  }
}

void SetPurchaseCountryCode(engine::Engine& /*engine*/, const std::string& countryCode) {
  if (shell::PurchaseControl* purchases = Purchases()) purchases->SetUserCountryCode(countryCode);
}

void PurchaseHandleLogOut(engine::Engine& /*engine*/) {
  if (shell::PurchaseControl* purchases = Purchases()) purchases->HandleLogOut();
}

}  // namespace account
