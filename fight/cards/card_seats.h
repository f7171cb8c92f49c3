// `CardSeats`: what the card templates' registration finds once in the
// engine and hands each kind of card (the services structs beside each
// card's handler), with the fills that take a card's part of it. The cards
// themselves look nothing up: the fight's narrow links sit in the seats
// while a fight runs, the menus' perks panel while the hero details show.
// A builder of another room that places a card's widget itself hands it
// the part filled from the seats it finds with `FindCardSeats`.
#pragma once

#include "core/slots/slot.h"
#include "fight/links/fight_seats.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace core {
class TextTable;
}

namespace engine {
class Engine;
}

namespace fight {

class CardScreenLinks;
class ChosenCardsLinks;
class HandPlayLinks;
class HeroPerksPanel;
class InputPhaseLinks;
class PhaseChoiceLinks;
class PowerOfferLinks;
class TargetPreviewLinks;
class TimelineScreenLinks;

struct KeywordButtonServices;
struct MulliganCardServices;
struct OfferedPowerServices;
struct PerkSlotServices;
struct PowerCardServices;
struct PowerTargetSelectorServices;
struct SkillChosenServices;
struct SkillServices;
struct SkillVisualsServices;
struct SpellNextLevelDescriptionServices;
struct VanityOrbsRewardServices;

struct CardSeats : FightSeats {
  // The controller's parts a fight fills beside it: the hand's play, the
  // timeline of chosen cards, the input phase, the target previews, the
  // offered powers and the choice phases.
  Slot<HandPlayLinks>* m_HandPlay = nullptr;
  Slot<ChosenCardsLinks>* m_ChosenCards = nullptr;
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
  Slot<TargetPreviewLinks>* m_TargetPreview = nullptr;
  Slot<PowerOfferLinks>* m_PowerOffer = nullptr;
  Slot<PhaseChoiceLinks>* m_PhaseChoice = nullptr;
  // What the cards and the timeline ask of the fight screen, while it lives.
  Slot<CardScreenLinks>* m_CardScreen = nullptr;
  Slot<TimelineScreenLinks>* m_TimelineScreen = nullptr;
  // The menus' hero details, while they show.
  Slot<HeroPerksPanel>* m_HeroPerksPanel = nullptr;
  // The persistent root's memory manager, answered on each use.
  ui::kit::Source<MemoryManager> m_Memory;
  // The text table the faces' texts are read from.
  ui::kit::Source<core::TextTable> m_Texts;
};

// The engine's seats, found once by the card templates' registration.
CardSeats FindCardSeats(engine::Engine& engine);

// Each card's part of the seats.
SkillVisualsServices SkillVisualsServicesOf(const CardSeats& seats);
SkillServices SkillServicesOf(const CardSeats& seats);
SkillChosenServices SkillChosenServicesOf(const CardSeats& seats);
MulliganCardServices MulliganCardServicesOf(const CardSeats& seats);
PerkSlotServices PerkSlotServicesOf(const CardSeats& seats);
KeywordButtonServices KeywordButtonServicesOf(const CardSeats& seats);
PowerCardServices PowerCardServicesOf(const CardSeats& seats);
// The item choice's flat cards and the 3D cards.
OfferedPowerServices OfferedPowerServicesOf(const CardSeats& seats);
PowerTargetSelectorServices PowerTargetSelectorServicesOf(const CardSeats& seats);
SpellNextLevelDescriptionServices SpellNextLevelDescriptionServicesOf(const CardSeats& seats);
VanityOrbsRewardServices VanityOrbsRewardServicesOf(const CardSeats& seats);

}  // namespace fight
