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
#include "ui/kit/services.h"

namespace net {
class BackendManager;
}  // namespace net

namespace shell {
class UiNotifications;
}  // namespace shell

namespace ui {
class PersistentUIManager;
}  // namespace ui

namespace fight {

// The local notification that reminds the player of raid tickets; it is
// cancelled once the account holds more than kFullRaidTickets.
inline constexpr int kRaidTicketsNotificationId = 60;
inline constexpr int kFullRaidTickets = 6;

// What the rewards change besides the player's record, handed in by the
// caller (`OnlineRewardsServicesOf` finds them).
struct OnlineRewardsServices {
  // The backend session: the player's record replaced, the tournament
  // player's rating.
  ui::kit::Source<net::BackendManager> m_Backend;
  // The local notifications, whose raid tickets reminder is cancelled.
  ui::kit::Source<shell::UiNotifications> m_Notifications;
  // The persistent UI, told of a chest the reward brought.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
};

void ApplyOnlineRewards(const Model::ValidateResponse& answer, Raid::SimulationType type,
                        const OnlineRewardsServices& services);
// The services as the engine's persistent root and `engine` answer them
// (`register_match_manager.cpp`).
OnlineRewardsServices OnlineRewardsServicesOf(engine::Engine& engine);

}  // namespace fight
