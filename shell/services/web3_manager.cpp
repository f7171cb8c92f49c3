/*
 * Set-up waits one frame, then marks the manager as loaded.
 */
#include "shell/services/web3_manager.h"

namespace shell {

engine::Task Web3Manager::Setup() {
  co_await engine::NextFrame();
  m_IsLoaded = true;
}

}  // namespace shell
