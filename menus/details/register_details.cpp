#include "menus/details/register_details.h"

#include "menus/details/skill_details_layout.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterSkillbook(shell::PersistentManagers& root) {
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::SKILL_DETAILS, BuildSkillDetailsLayout);
}

}  // namespace menus
