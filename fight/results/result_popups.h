// The results room's popups of the match search and the match's end: their
// layouts registered for their kinds on the persistent root, and the named
// show operations over the popups manager.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/results/popup_find_match_handler.h"
#include "sim/records/enums.h"

namespace Model {
class MatchReward;
class PlayerOutcome;
}  // namespace Model

namespace fight {

class PopupEndOfMatchPVEHandler;
class PopupEndOfMatchPVPHandler;
class PopupPenalizedHandler;

void RegisterResultPopups(engine::Object& root);

// The search popup, set up; null without a popups manager.
PopupFindMatchHandler* ShowPopupFindMatch(engine::Engine& engine, PopupFindMatchHandler::MatchSearchType type,
                                          PopupFindMatchHandler::CancelRoutine cancel, int callbackPeriod,
                                          std::function<void()> periodicCallback, std::optional<std::string> code);
// The penalty popup until `penaltyEndMs` (Unix milliseconds, server clock).
PopupPenalizedHandler* ShowPopupPenalized(engine::Engine& engine, std::int64_t penaltyEndMs);
// The end-of-match popups, set up and counted as showing: the menus' hero
// view refreshed and the fight's summary tab hidden first.
PopupEndOfMatchPVPHandler* ShowPopupEndOfMatchPVP(engine::Engine& engine,
                                                  const std::optional<Model::PlayerOutcome>& outcome,
                                                  const Model::MatchReward& reward, Raid::MatchResult result,
                                                  Raid::SimulationType mode);
PopupEndOfMatchPVEHandler* ShowPopupEndOfMatchPVE(engine::Engine& engine,
                                                  const std::optional<Model::PlayerOutcome>& outcome,
                                                  const Model::MatchReward& reward, Raid::MatchResult result,
                                                  Raid::SimulationType mode);

}  // namespace fight
