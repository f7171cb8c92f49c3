// Where the cards' services are found: the engine's seats they are handed,
// once per registration of the card templates.
#include "content/memory/memory_manager.h"
#include "core/slots/engine_slot.h"
#include "core/text/text_table.h"
#include "engine/core/engine.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/hand_play_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/phase_choice_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/links/target_preview_links.h"
#include "fight/links/timeline_screen_links.h"
#include "shell/root/persistent_managers.h"

namespace fight {

// Hands out pointers to the engine's slots, not what is in them now. A card can therefore be built
// before a slot is filled, and must expect an empty one when it reads it.
CardSeats FindCardSeats(engine::Engine& engine) {
  CardSeats seats;
  // Assigns just the base part, the seats shared with the rest of the fight; the card's own seats
  // follow one by one.
  static_cast<FightSeats&>(seats) = FindFightSeats(engine);
  seats.m_HandPlay = &HandPlaySlot(engine);
  seats.m_ChosenCards = &EngineSlot<ChosenCardsLinks>(engine);
  seats.m_InputPhase = &EngineSlot<InputPhaseLinks>(engine);
  seats.m_TargetPreview = &EngineSlot<TargetPreviewLinks>(engine);
  seats.m_PowerOffer = &PowerOfferSlot(engine);
  seats.m_PhaseChoice = &PhaseChoiceSlot(engine);
  seats.m_CardScreen = &EngineSlot<CardScreenLinks>(engine);
  seats.m_TimelineScreen = &EngineSlot<TimelineScreenLinks>(engine);
  seats.m_HeroPerksPanel = &HeroPerksPanelSlot(engine);
  // A function and not a pointer: the root is looked up at each call, and the result is null while
  // there is no root.
  seats.m_Memory = []() -> MemoryManager* {
    const shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? root->m_MemoryManager.Get() : nullptr;
  };
  // Also asked at each call, so the text table is the one current at that moment.
  seats.m_Texts = [] { return core::CurrentTextTable(); };
  return seats;
}

}  // namespace fight
