// How a screen waits for a battle pass call the backend answers with the
// pass's update (a claim, a bought level or quest), in a task of the
// screen: the input is blocked while it waits; the update of a success that
// carries the pass's new state goes to `updated`, and any other end shows
// the battle pass warning with its code over `popups` (INTERNAL_ERROR for a success
// without that state). `co_await AwaitBattlepassUpdate(...)`.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "model/rewards/reward_models.h"
#include "net/endpoints/battlepass_api.h"
#include "net/rest/rest_outcome.h"

namespace ui {
class PopupsManager;
}

namespace menus {

engine::Task AwaitBattlepassUpdate(ui::PopupsManager* popups, net::BackendCall<net::BattlepassApi::UpdateReply> call,
                                   std::function<void(const Model::BattlepassUpdateResponse&)> updated);

}  // namespace menus
