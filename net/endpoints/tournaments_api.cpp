#include "net/endpoints/tournaments_api.h"

#include <utility>

#include "net/rest/rest_client_helper.h"

namespace net {

void TournamentsApi::SetTournamentSelection(const Model::TournamentSelection& selection,
                                            TypedSuccess<SelectionReply> success, Failure failure) {
  RestClientHelper::Put<SelectionReply>("tournaments/current/players/self", selection, std::move(success),
                                        std::move(failure));
}

}  // namespace net
