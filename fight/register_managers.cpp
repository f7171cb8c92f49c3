#include "fight/register_managers.h"

#include "shell/root/persistent_managers.h"

namespace fight {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& /*root*/) {}

}  // namespace fight
