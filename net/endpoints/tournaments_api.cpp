/*
 * Sends the selection as the body of a single PUT through the shared REST helper and moves both
 * callbacks along with it.
 */
#include "net/endpoints/tournaments_api.h"

#include <utility>

#include "net/rest/rest_client_helper.h"

namespace net {

BackendCall<TournamentsApi::SelectionReply> TournamentsApi::SetTournamentSelection(
    const Model::TournamentSelection& selection, TypedSuccess<SelectionReply> success, Failure failure) {
  return RestClientHelper::Put<SelectionReply>("tournaments/current/players/self", selection, std::move(success),
                                               std::move(failure));
}

}  // namespace net
