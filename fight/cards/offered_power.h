// What the power cards of a fight share when they take a power: the level
// its texts are shown at, the look-up of its definition, which leaves a
// card without one out of the offer with a journal line, and the services
// the offer's cards (flat and 3D) are handed.
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "ui/kit/services.h"

class PowerDef;

namespace engine {
class Engine;
}

namespace fight {

class CardScreenLinks;
class FightControllerLinks;
class PhaseChoiceLinks;
class PowerOfferLinks;

// What an offered power's card uses of the fight, handed in by its
// template's registration.
struct OfferedPowerServices : ui::kit::Services<OfferedPowerServices> {
  // The offer: its other cards, its texts and the pictures it loads.
  Slot<PowerOfferLinks>* m_PowerOffer = nullptr;
  // The choice phases: the selected power and the choice sent.
  Slot<PhaseChoiceLinks>* m_PhaseChoice = nullptr;
  // The fight controller: the match's level, its heroes and its raid.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight screen: the tutorial hand.
  Slot<CardScreenLinks>* m_CardScreen = nullptr;
};

// The level of `game`'s match, or 1 when no match runs (no controller, or
// one without a simulator).
int PowerLevelOfMatch(const FightControllerLinks* game);

// The definition of the power `id`; none, with an error line on
// "fight.powers" naming `card`, when the content has no such power.
const PowerDef* FindOfferedPowerDef(engine::Engine& engine, const std::string& id, const std::string& card);

}  // namespace fight
