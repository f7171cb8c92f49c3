#include "account/register_managers.h"

#include "account/ask_code/ask_code_popup.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popups_manager.h"

namespace account {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  if (auto* popups = object.Get<PopupsManager>()) RegisterAskCodePopup(object.GetEngine(), *popups);
}

}  // namespace account
