// What the home screen remembers of the account being left: the skull
// count of the skull bar (back to -1, "not known") and the ELO snapshot of
// the home screen (forgotten). Both are class-wide in the menus, reached
// through the toolkit's menus slot; nothing happens while no menus are
// there.
#pragma once

namespace account {

void ForgetHomeProgress();

}  // namespace account
