/*
 * Asks the seated authentication session whether token features apply; with none seated, the
 * answer is false.
 */
#include "menus/shop/shop_web3.h"

#include "core/slots/authentication.h"
#include "ui/kit/services.h"

namespace menus {

bool IsWeb3Build(const Slot<Authentication>* authentication) {
  const Authentication* auth = ui::kit::Seated(authentication);
  return auth != nullptr && auth->IsWeb3Build();
}

}  // namespace menus
