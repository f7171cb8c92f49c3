// The pending selection of the hero screens' owner: the signed-in player's,
// or in event mode the tournament entry's, which the screens hand in (the
// session's entry, null while none). Whether it holds changes, its reset,
// and its save with one PUT whose answer (the backend's code and, for a
// refused selection, the collectibles it names) is handed back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/player/selection_request.h"

#include "core/errors/backend_response_code.h"
#include "ui/kit/services.h"

namespace Model {
class TournamentPlayer;
}

namespace net {
class BackendManager;
}

namespace menus {

// The tournament entry of `backend`'s session, answered on each use (null
// while none): what the hero screens' registrations hand them.
ui::kit::Source<Model::TournamentPlayer> TournamentEntryOf(ui::kit::Source<net::BackendManager> backend);

// The team of the owner: pending first, then the saved one.
std::vector<std::string> OwnerHeroTeam(bool eventMode, const Model::TournamentPlayer* entry);
void StoreOwnerHeroTeam(bool eventMode, Model::TournamentPlayer* entry, const std::vector<std::string>& team);
// Drops a pending selection that changes nothing, then answers whether
// one is left.
bool HasPendingSelection(bool eventMode, Model::TournamentPlayer* entry);
void ResetPendingSelection(bool eventMode, Model::TournamentPlayer* entry);

using SelectionAnswer =
    std::function<void(BackendResponseCode code, const std::optional<Model::SelectionErrorResponse>& error)>;
// PUT "players/self/selection" (event mode: "tournaments/current/players/self")
// with the pending selection. A transport failure answers its code without
// an error; without an owner the answer is UNDEFINED at once.
void PutPendingSelection(bool eventMode, const Model::TournamentPlayer* entry, SelectionAnswer answered);

}  // namespace menus
