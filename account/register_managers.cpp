#include "account/register_managers.h"

#include "account/screens/account_popups.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"

namespace account {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  RegisterAccountPopupLayouts();
  engine::Object& object = root.GetObject();
  AccountPopups* popups = object.Get<AccountPopups>();
  if (popups == nullptr) popups = &object.Add<AccountPopups>();
  popups->ConnectFound();
}

}  // namespace account
