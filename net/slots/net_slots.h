// `NetSlots`: one set per engine of the slots through which the endpoint
// groups reach what later layers build: the fight client and the signed-in
// player. Empty slots make the groups skip what they would have asked.
#pragma once

#include "core/slots/slot.h"
#include "net/slots/fight_client_state.h"
#include "net/slots/signed_in_player.h"

namespace engine {
class Engine;
}

namespace net {

class NetSlots {
 public:
  explicit NetSlots(engine::Engine&) {}

  Slot<FightClientState> fightClient;
  Slot<SignedInPlayer> player;
};

// The slots of the current engine; null when no engine runs.
NetSlots* CurrentNetSlots();

}  // namespace net
