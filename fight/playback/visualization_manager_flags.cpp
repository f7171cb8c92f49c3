// The account flags the playback reports: one request in flight at a time,
// retried after a failure at least a second later, until a success or the
// attempts run out.
#include <utility>

#include "engine/core/engine.h"
#include "fight/playback/visualization_manager.h"
#include "net/endpoints/player_self_api.h"

namespace fight {

void VisualizationManager::SendAccountFlag(Model::AccountFlag flag, int retries, std::function<void()> onSuccess) {
  if (m_AccountFlagRequestPending) return;
  if (retries <= 0) {
    m_AccountFlagRequestPending = false;
    return;
  }
  m_AccountFlagRequestPending = true;
  engine::StartTask(*this, PostAccountFlag(flag, retries, std::move(onSuccess), false));
}

engine::Task VisualizationManager::PostAccountFlag(Model::AccountFlag flag, int retries,
                                                   std::function<void()> onSuccess, bool delay) {
  // A retry waits on the real clock: the backend is not sped up with the
  // fight.
  if (delay) co_await engine::RealSeconds(kAccountFlagRetrySeconds);
  // A weak self, not a task of the manager: a flag the backend took still
  // reports its success when the playback went before the answer came.
  engine::Ref<VisualizationManager> self(this);
  const auto retry = [self, flag, retries, onSuccess] {
    VisualizationManager* manager = self.Get();
    if (manager == nullptr || retries - 1 <= 0) return;
    manager->m_AccountFlagRequestPending = true;
    engine::StartTask(*manager, manager->PostAccountFlag(flag, retries - 1, onSuccess, true));
  };
  net::PlayerSelfApi::SetAccountFlag(
      flag,
      [self, onSuccess, retry](const Model::VornResponse<>* reply) {
        if (VisualizationManager* manager = self.Get()) manager->m_AccountFlagRequestPending = false;
        if (reply != nullptr && reply->IsSuccess()) {
          if (onSuccess) onSuccess();
          return;
        }
        retry();
      },
      [self, retry](BackendResponseCode /*code*/) {
        if (VisualizationManager* manager = self.Get()) manager->m_AccountFlagRequestPending = false;
        retry();
      });
}

}  // namespace fight
