// Whether this build has the publisher-token features: token prices and
// purchases, the token shop's pages and the marketplace. The session
// answers through core's authentication slot, which the shop's screens are
// handed, so the shop agrees with the shared utilities that open those
// pages; no session, no such features.
#pragma once

#include "core/slots/slot.h"

class Authentication;

namespace menus {

bool IsWeb3Build(const Slot<Authentication>* authentication);

}  // namespace menus
