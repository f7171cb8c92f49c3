/*
 * Completes the null provider's initialization after waiting one frame.
 */
#include "shell/achievements/achievements_provider.h"

namespace shell {

engine::Task NullAchievementsProvider::Initialize() { co_await engine::NextFrame(); }

}  // namespace shell
