/*
 * Waits for one backend call in a coroutine and ends in exactly one of two ways, the callback or
 * the warning.
 */
#include "menus/battle_pass/battlepass_update_call.h"

#include <utility>

#include "menus/battle_pass/battlepass_reward_claim.h"
#include "net/rest/backend_reply.h"
#include "ui/kit/input_block.h"

namespace menus {

engine::Task AwaitBattlepassUpdate(ui::PopupsManager* popups, net::BackendCall<net::BattlepassApi::UpdateReply> call,
                                   std::function<void(const Model::BattlepassUpdateResponse&)> updated) {
  // Lives in the coroutine's frame, so input stays blocked until the callback or the warning call
  // has returned.
  ui::kit::InputBlock block;
  const auto reply = co_await net::Reply(std::move(call));
  if (const auto* update = reply.Success(); update != nullptr && update->battlepassState) {
    updated(*update);
  } else {
    ShowBattlepassWarning(popups, reply.Ok() ? BackendResponseCode::INTERNAL_ERROR : reply.code);
  }
}

}  // namespace menus
