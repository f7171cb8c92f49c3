#include "menus/shop/shop_web3.h"

#include "core/slots/authentication.h"
#include "core/slots/manager_slots.h"

namespace menus {

bool IsWeb3Build() {
  const Authentication* auth = FindCurrent(&ManagerSlots::authentication);
  return auth != nullptr && auth->IsWeb3Build();
}

}  // namespace menus
