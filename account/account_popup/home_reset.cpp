#include "account/account_popup/home_reset.h"

#include "ui/toolkit/toolkit_slots.h"

namespace account {

void ForgetHomeProgress() {
  ToolkitSlots* slots = CurrentToolkitSlots();
  MenusController* menus = slots != nullptr ? slots->menus.Get() : nullptr;
  HomeScreen* home = menus != nullptr ? menus->HomeManager() : nullptr;
  if (home == nullptr) return;
  if (SkullBar* bar = home->SkullBarHandler()) bar->SetPlayerSkulls(-1);
  home->SetPlayerELO(false);
}

}  // namespace account
