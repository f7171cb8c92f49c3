#include "account/session/session_game_calls.h"

#include "engine/core/engine.h"
#include "shell/placeholders/placeholder_managers.h"
#include "shell/root/persistent_managers.h"

namespace account {

// TODO(integrator): call `StartNextTutorialMatch` of the root's match
// manager slot once the shell's match interface is merged; the shell's
// match manager has no calls yet, so the request is only journalled.
void RequestFirstTutorialMatch(engine::Engine& /*engine*/) {}

// TODO(integrator): `SetupDialogueStep` with no step on the root's dialogue
// manager once the shell's interface for it is merged.
void ClearTutorialDialogue(engine::Engine& /*engine*/) {}

void PurchaseHandleLogOut(engine::Engine& /*engine*/) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  shell::PurchaseManager* purchases = root != nullptr ? root->m_PurchaseManager.Get() : nullptr;
  // TODO(integrator): `HandleLogOut` of the purchase manager once the
  // shell's purchase interface is merged (it clears the country code too).
  if (purchases != nullptr) purchases->m_UserShopId.clear();
}

}  // namespace account
