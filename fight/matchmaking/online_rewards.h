// The account's side of an online match's rewards answer: in the event the
// tournament player's rating; elsewhere the outcome's account replaces the
// player's, with the reward's soft currency, chests and experience added
// and the perk unlocks of the account it replaces kept for the results.
// Then the answer's skins are added to or replace the account's, and its
// collectible cards replace those the account holds.
#pragma once

#include "engine/core/engine.h"
#include "model/fight/match_models.h"
#include "sim/records/enums.h"

namespace fight {

// The local notification that reminds the player of raid tickets; it is
// cancelled once the account holds more than kFullRaidTickets.
inline constexpr int kRaidTicketsNotificationId = 60;
inline constexpr int kFullRaidTickets = 6;

void ApplyOnlineRewards(engine::Engine& engine, const Model::ValidateResponse& answer, Raid::SimulationType type);

}  // namespace fight
