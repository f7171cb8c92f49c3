/*
 * Copies from the one CardSeats the members that each kind of card uses into that card's own
 * services struct. Every fill starts from a default-constructed struct and sets only its own part,
 * so a member added to a services struct keeps its default until a line here copies it. Nothing is
 * checked on the way: a seat that is null in CardSeats arrives as null. Fills for cards that
 * contain other widgets call those widgets' fills, so a change to an inner part reaches each card
 * that holds it.
 */
#include "fight/cards/card_seats.h"

#include "fight/cards/keyword_button_handler.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/offered_power.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_target_selector.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/vanity_orbs_reward_handler.h"

namespace fight {

// Used on its own and also as the m_Keywords part of the skill visuals and of the power card.
KeywordButtonServices KeywordButtonServicesOf(const CardSeats& seats) {
  KeywordButtonServices services;
  services.m_Popups = seats.m_Popups;
  return services;
}

PerkSlotServices PerkSlotServicesOf(const CardSeats& seats) {
  PerkSlotServices services;
  services.m_Popups = seats.m_Popups;
  services.m_CardScreen = seats.m_CardScreen;
  services.m_HeroPerksPanel = seats.m_HeroPerksPanel;
  services.m_Controller = seats.m_Controller;
  return services;
}

// The popups are handed over three times, to the face itself and inside its rune and keyword
// parts, because each nested struct carries its own copy.
SkillVisualsServices SkillVisualsServicesOf(const CardSeats& seats) {
  SkillVisualsServices services;
  services.m_TutorialRules = seats.m_TutorialRules;
  services.m_CardScreen = seats.m_CardScreen;
  services.m_Popups = seats.m_Popups;
  services.m_Texts = seats.m_Texts;
  services.m_Rune = PerkSlotServicesOf(seats);
  services.m_Keywords = KeywordButtonServicesOf(seats);
  return services;
}

// Takes no nested parts and no text table; those go to the face through SkillVisualsServicesOf.
SkillServices SkillServicesOf(const CardSeats& seats) {
  SkillServices services;
  services.m_HandPlay = seats.m_HandPlay;
  services.m_ChosenCards = seats.m_ChosenCards;
  services.m_Controller = seats.m_Controller;
  services.m_InputPhase = seats.m_InputPhase;
  services.m_TargetPreview = seats.m_TargetPreview;
  services.m_TutorialRules = seats.m_TutorialRules;
  services.m_Prediction = seats.m_Prediction;
  services.m_CardScreen = seats.m_CardScreen;
  services.m_Playback = seats.m_Playback;
  services.m_Settings = seats.m_Settings;
  services.m_Popups = seats.m_Popups;
  return services;
}

// Five of these six seats are also given to SkillServicesOf; m_TimelineScreen is handed out only
// here.
SkillChosenServices SkillChosenServicesOf(const CardSeats& seats) {
  SkillChosenServices services;
  services.m_ChosenCards = seats.m_ChosenCards;
  services.m_TargetPreview = seats.m_TargetPreview;
  services.m_Controller = seats.m_Controller;
  services.m_TimelineScreen = seats.m_TimelineScreen;
  services.m_HandPlay = seats.m_HandPlay;
  services.m_InputPhase = seats.m_InputPhase;
  return services;
}

MulliganCardServices MulliganCardServicesOf(const CardSeats& seats) {
  MulliganCardServices services;
  services.m_Controller = seats.m_Controller;
  services.m_PhaseChoice = seats.m_PhaseChoice;
  return services;
}

PowerCardServices PowerCardServicesOf(const CardSeats& seats) {
  PowerCardServices services;
  services.m_Popups = seats.m_Popups;
  services.m_Keywords = KeywordButtonServicesOf(seats);
  return services;
}

OfferedPowerServices OfferedPowerServicesOf(const CardSeats& seats) {
  OfferedPowerServices services;
  services.m_PowerOffer = seats.m_PowerOffer;
  services.m_PhaseChoice = seats.m_PhaseChoice;
  services.m_Controller = seats.m_Controller;
  services.m_CardScreen = seats.m_CardScreen;
  return services;
}

PowerTargetSelectorServices PowerTargetSelectorServicesOf(const CardSeats& seats) {
  PowerTargetSelectorServices services;
  services.m_Controller = seats.m_Controller;
  services.m_PhaseChoice = seats.m_PhaseChoice;
  services.m_Notifications = seats.m_Notifications;
  return services;
}

SpellNextLevelDescriptionServices SpellNextLevelDescriptionServicesOf(const CardSeats& seats) {
  SpellNextLevelDescriptionServices services;
  services.m_Popups = seats.m_Popups;
  return services;
}

// m_Memory is a source and not a pointer to a slot, so the copy carries the means of asking for
// the manager.
VanityOrbsRewardServices VanityOrbsRewardServicesOf(const CardSeats& seats) {
  VanityOrbsRewardServices services;
  services.m_Memory = seats.m_Memory;
  return services;
}

}  // namespace fight
