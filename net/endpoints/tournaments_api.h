// `TournamentsApi`: saving the player's hero and skill selection for the
// current tournament; a refused selection carries its detail.
#pragma once

#include "model/json/untyped_json.h"
#include "model/player/selection_request.h"
#include "model/replies/vorn_response.h"
#include "model/tournament/tournament_player.h"
#include "net/rest/rest_outcome.h"

namespace net {

class TournamentsApi {
 public:
  using SelectionReply = Model::VornResponse<Model::UntypedJson, Model::SelectionErrorResponse>;

  // PUT "tournaments/current/players/self" with the selection as JSON.
  static BackendCall<SelectionReply> SetTournamentSelection(const Model::TournamentSelection& selection,
                                                            TypedSuccess<SelectionReply> success = {},
                                                            Failure failure = {});
};

}  // namespace net
