/*
 * Resets the skull count and the ELO snapshot; a home screen without a skull bar still loses its
 * ELO.
 */
#include "account/account_popup/home_reset.h"

#include "ui/toolkit/toolkit_slots.h"

namespace account {

void ForgetHomeProgress(ui::MenusController* menus) {
  ui::HomeScreen* home = menus != nullptr ? menus->HomeManager() : nullptr;
  if (home == nullptr) return;
  if (ui::SkullBar* bar = home->SkullBarHandler()) bar->SetPlayerSkulls(-1);
  home->SetPlayerELO(false);
}

}  // namespace account
