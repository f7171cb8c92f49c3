#include "account/register_managers.h"

namespace account {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) { static_cast<void>(root); }

}  // namespace account
