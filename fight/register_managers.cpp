#include "fight/register_managers.h"

#include "engine/core/object.h"
#include "fight/client/match_manager.h"
#include "fight/scene/gameplay_scenes.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"

namespace fight {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  auto* match = object.Get<MatchManager>();
  if (match == nullptr) {
    match = &object.Add<MatchManager>();
    shell::ReplaceManager(root.m_MatchManager, *match);
  }
  RegisterGameplayLogicScenes(root.GetEngine());
}

}  // namespace fight
