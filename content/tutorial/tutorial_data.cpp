/*
 * Binds the tutorial script's records to their named JSON members and searches a loaded script by
 * raid, round and menus step. A template per record hands its members to a visitor, and
 * CONTENT_JSON_RECORD ties that template to the type, so a nested record goes through its own
 * list. A match is looked up in two stages: the raid id gives a TutorialConfig, then the round
 * gives its ActionsPerRound. The look-ups return pointers into the script's own lists, or null
 * when nothing matches, so a result must not outlive the script or a change to those lists.
 */
#include "content/tutorial/tutorial_data.h"

#include <algorithm>
#include <cstddef>

#include "sim/records/character_stats_json.h"

namespace {

// Visitor and record types are both left open, so the list works with whatever visitor accepts a
// name and a member, and R can be deduced as const. The string is the member's key in the stored
// data: if the C++ member is renamed, keep the string or existing entries no longer reach it.
template <class V, class R>
void HelpDataFields(V& visit, R& r) {
  visit("m_Timer", r.m_Timer);
  visit("m_Message", r.m_Message);
  visit("m_MessagePosition", r.m_MessagePosition);
  visit("m_HandVisuals", r.m_HandVisuals);
  visit("m_Highlight", r.m_Highlight);
}

template <class V, class R>
void RoundActionsFields(V& visit, R& r) {
  visit("m_ActionType", r.m_ActionType);
  visit("m_SkillDefId", r.m_SkillDefId);
  visit("m_SwapSkillDefId", r.m_SwapSkillDefId);
  visit("m_ForceTarget", r.m_ForceTarget);
  visit("m_TargetDefId", r.m_TargetDefId);
  visit("m_Optional", r.m_Optional);
  visit("m_ShowHelp", r.m_ShowHelp);
  visit("m_HelpData", r.m_HelpData);
}

template <class V, class R>
void DialogueFields(V& visit, R& r) {
  visit("m_HeroDefId", r.m_HeroDefId);
  visit("m_IsPlayer", r.m_IsPlayer);
  visit("m_Text", r.m_Text);
  visit("m_Duration", r.m_Duration);
  visit("m_Voiceline", r.m_Voiceline);
  visit("m_ShowWhenSkillIsPlayed", r.m_ShowWhenSkillIsPlayed);
  visit("m_SkillDefId", r.m_SkillDefId);
}

template <class V, class R>
void ActionsPerRoundFields(V& visit, R& r) {
  visit("m_Round", r.m_Round);
  visit("m_Actions", r.m_Actions);
  visit("m_Dialogue", r.m_Dialogue);
}

template <class V, class R>
void EnemyActionDataFields(V& visit, R& r) {
  visit("m_SkillDefId", r.m_SkillDefId);
  visit("m_TargetDefId", r.m_TargetDefId);
}

template <class V, class R>
void ItemChoiceDataFields(V& visit, R& r) {
  visit("m_ItemDefId", r.m_ItemDefId);
  visit("m_TargetDefId", r.m_TargetDefId);
}

template <class V, class R>
void EnemyActionsFields(V& visit, R& r) {
  visit("m_Round", r.m_Round);
  visit("m_Actions", r.m_Actions);
  visit("m_ItemChoice", r.m_ItemChoice);
}

template <class V, class R>
void SkillInfoFields(V& visit, R& r) {
  visit("m_DefId", r.m_DefId);
  visit("m_Level", r.m_Level);
}

template <class V, class R>
void HeroConfigFields(V& visit, R& r) {
  visit("m_HeroDefId", r.m_HeroDefId);
  visit("m_IsHeroVariant", r.m_IsHeroVariant);
  visit("m_IsPlayer", r.m_IsPlayer);
  // The stats type has no field list here; its JSON binding comes from character_stats_json.h.
  visit("m_Stats", r.m_Stats);
  visit("m_Element", r.m_Element);
  visit("m_Deck", r.m_Deck);
  visit("m_StartingCards", r.m_StartingCards);
  visit("m_SkillsOrder", r.m_SkillsOrder);
}

template <class V, class R>
void TutorialConfigFields(V& visit, R& r) {
  visit("m_RaidDefId", r.m_RaidDefId);
  visit("m_ChestDefId", r.m_ChestDefId);
  visit("m_RanWelcome", r.m_RanWelcome);
  visit("m_RanWelcomeText", r.m_RanWelcomeText);
  visit("m_Player1GoesSecond", r.m_Player1GoesSecond);
  visit("m_HidePriorityCoin", r.m_HidePriorityCoin);
  visit("m_DisablePrediction", r.m_DisablePrediction);
  visit("m_DisableTimelineInteraction", r.m_DisableTimelineInteraction);
  visit("m_SkipMulligan", r.m_SkipMulligan);
  visit("m_SkipItems", r.m_SkipItems);
  visit("m_ForceToSpendMana", r.m_ForceToSpendMana);
  visit("m_SmallFirstOffer", r.m_SmallFirstOffer);
  visit("m_DisableUltimates", r.m_DisableUltimates);
  visit("m_DisableClickHUD", r.m_DisableClickHUD);
  visit("m_ForcedItems", r.m_ForcedItems);
  visit("m_HeroesConfig", r.m_HeroesConfig);
  visit("m_RoundActions", r.m_RoundActions);
  visit("m_EnemyActions", r.m_EnemyActions);
  // The values are the same HelpData records the scripted actions use, so a change to
  // HelpDataFields affects both.
  visit("m_Interruptions", r.m_Interruptions);
}

template <class V, class R>
void WaitingPointFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Position", r.m_Position);
  visit("m_AdjustPosition", r.m_AdjustPosition);
  visit("m_Scale", r.m_Scale);
  visit("m_WaitForTimer", r.m_WaitForTimer);
  visit("m_WaitingTime", r.m_WaitingTime);
}

template <class V, class R>
void TutorialDataFields(V& visit, R& r) {
  visit("m_TutorialVersion", r.m_TutorialVersion);
  visit("m_OrderedRaidDefIds", r.m_OrderedRaidDefIds);
  visit("m_TutorialConfigs", r.m_TutorialConfigs);
  visit("m_WaitingPoints", r.m_WaitingPoints);
}

}  // namespace

// These lines pair with the CONTENT_JSON_DECLARE lines in the header; a new record type needs its
// field list, a line here and a line there.
CONTENT_JSON_RECORD(TutorialData::RoundActions::HelpData, HelpDataFields)
CONTENT_JSON_RECORD(TutorialData::RoundActions, RoundActionsFields)
CONTENT_JSON_RECORD(TutorialData::Dialogue, DialogueFields)
CONTENT_JSON_RECORD(TutorialData::ActionsPerRound, ActionsPerRoundFields)
CONTENT_JSON_RECORD(TutorialData::EnemyActions::ActionData, EnemyActionDataFields)
CONTENT_JSON_RECORD(TutorialData::EnemyActions::ItemChoiceData, ItemChoiceDataFields)
CONTENT_JSON_RECORD(TutorialData::EnemyActions, EnemyActionsFields)
CONTENT_JSON_RECORD(TutorialData::HeroConfig::SkillInfo, SkillInfoFields)
CONTENT_JSON_RECORD(TutorialData::HeroConfig, HeroConfigFields)
CONTENT_JSON_RECORD(TutorialData::TutorialConfig, TutorialConfigFields)
CONTENT_JSON_RECORD(TutorialData::WaitingPoint, WaitingPointFields)
CONTENT_JSON_RECORD(TutorialData, TutorialDataFields)

const TutorialData::ActionsPerRound* TutorialData::TutorialConfig::GetActionsForRound(int32_t round) const {
  // Entries need not be sorted. With entries for rounds 1, 1 and 3, round 1 gives the first of
  // them and round 2 falls through to null.
  for (const ActionsPerRound& actions : m_RoundActions) {
    if (actions.m_Round == round) return &actions;
  }
  return nullptr;
}

const TutorialData::TutorialConfig* TutorialData::GetTutorialConfig(std::string_view raidDefId) const {
  // Nothing is trimmed or case-folded before comparing, and an empty id matches only a script
  // whose own id is empty.
  for (const TutorialConfig& config : m_TutorialConfigs) {
    if (config.m_RaidDefId == raidDefId) return &config;
  }
  return nullptr;
}

// The stored lists are searched, so that of a step written twice the first
// entry answers (the dictionary itself keeps the last).
const TutorialData::WaitingPoint* TutorialData::GetWaitingPoint(WaitingPointType step) const {
  // Keys and values are separate lists that may differ in length, so only complete pairs are
  // searched. With 3 keys and 2 values the count is 2: the third key is treated as absent instead
  // of indexing past the values.
  const std::size_t count = std::min(m_WaitingPoints.keyData.size(), m_WaitingPoints.valueData.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (m_WaitingPoints.keyData[i] == step) return &m_WaitingPoints.valueData[i];
  }
  return nullptr;
}
