// What the persistent session asks of the game's other managers that the
// root does not offer as it does the session's own: the first tutorial
// match, the tutorial dialogue and the shop purchases' country code and
// log-out. Each does
// nothing while its manager is not there.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace account {

// The log-in's first start: the match manager's training-ground match
// without a raid, which is the first tutorial.
void RequestFirstTutorialMatch(engine::Engine& engine);
// The tutorial dialogue shows no step.
void ClearTutorialDialogue(engine::Engine& engine);
// The shop's country code: the interface's two-letter language.
void SetPurchaseCountryCode(engine::Engine& engine, const std::string& countryCode);
// The purchase manager drops the player's shop id and country code.
void PurchaseHandleLogOut(engine::Engine& engine);

}  // namespace account
