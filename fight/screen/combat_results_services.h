// `CombatResultsServices`: what the combat results panel uses of the rest
// of the game, in the fight screen's services because the screen's build
// adds the panel and hands them in (`FindRaidScreenServices`); the panel
// (`fight/results/combat_results_manager.h`) derives from it.
#pragma once

#include "core/slots/slot.h"
#include "ui/kit/services.h"

namespace Model {
class PlayerData;
}  // namespace Model

namespace net {
class ServerDataManager;
}  // namespace net

namespace fight {

class FightControllerLinks;

struct CombatResultsServices : ui::kit::Services<CombatResultsServices> {
  // The running fight: its simulator and match, the map's end-of-match
  // stage, the screen's summary tab and the characters' end-of-match places.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The player's record: the perks before and after the match, the rating
  // whose arena gives the background.
  ui::kit::Source<Model::PlayerData> m_Player;
  // The server's configuration: this week's raid of a match against the
  // environment.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
};

}  // namespace fight
