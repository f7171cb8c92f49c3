// What the home screen remembers of the account being left: the skull
// count of the skull bar (back to -1, "not known") and the ELO snapshot of
// the home screen (forgotten). Both are class-wide in the menus, reached
// through the menus controller handed in; nothing happens while no menus
// are there.
#pragma once

namespace ui {
class MenusController;
}

namespace account {

void ForgetHomeProgress(ui::MenusController* menus);

}  // namespace account
