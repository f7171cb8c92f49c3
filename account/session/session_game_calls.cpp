#include "account/session/session_game_calls.h"

#include "engine/core/engine.h"
#include "shell/placeholders/placeholder_managers.h"
#include "shell/root/persistent_managers.h"

namespace account {

namespace {

shell::PersistentManagers* Root() { return shell::PersistentManagers::Instance(); }

shell::PurchaseManager* Purchases() {
  shell::PersistentManagers* root = Root();
  return root != nullptr ? root->m_PurchaseManager.Get() : nullptr;
}

}  // namespace

void RequestFirstTutorialMatch(engine::Engine& /*engine*/) {
  shell::PersistentManagers* root = Root();
  if (shell::MatchManager* match = root != nullptr ? root->m_MatchManager.Get() : nullptr) {
    match->StartNextTutorialMatch();
  }
}

// TODO(integrator): `SetupDialogueStep` with no step on the root's dialogue
// manager once the shell's dialogue manager has it (it has no calls yet).
void ClearTutorialDialogue(engine::Engine& /*engine*/) {}

void SetPurchaseCountryCode(engine::Engine& /*engine*/, const std::string& countryCode) {
  if (shell::PurchaseManager* purchases = Purchases()) purchases->m_UserCountryCode = countryCode;
}

void PurchaseHandleLogOut(engine::Engine& /*engine*/) {
  if (shell::PurchaseManager* purchases = Purchases()) purchases->HandleLogOut();
}

}  // namespace account
