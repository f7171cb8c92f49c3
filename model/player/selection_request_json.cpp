/*
 * Gives each record's fields, by name, to a visitor whose type is a template parameter, and ties
 * each list to its type with RAID_JSON_RECORD. One list fits const and mutable records alike,
 * because the record type is deduced.
 */
#include "model/player/selection_request.h"
#include "sim/json/json_fields.h"
#include "sim/records/owned_items_json.h"

namespace Model {
namespace {

template <class V, class R>
void EquipmentDataFields(V& visit, R& r) {
  visit("m_HeroId", r.m_HeroId);
  visit("m_Perks", r.m_Perks);
  visit("m_Equipments", r.m_Equipments);
}

template <class V, class R>
void SelectionRequestFields(V& visit, R& r) {
  visit("m_HeroTeam", r.m_HeroTeam);
  visit("m_HeroSelection", r.m_HeroSelection);
  visit("m_HeroEquipments", r.m_HeroEquipments);
}

template <class V, class R>
void SelectionErrorFields(V& visit, R& r) {
  visit("notOwnedCollectibles", r.notOwnedCollectibles);
  visit("emotesSetup", r.emotesSetup);
  visit("heroData", r.heroData);
}

template <class V, class R>
void QueueErrorFields(V& visit, R& r) {
  // Visits the inherited fields through the base list, so a field added there reaches the queue
  // answer too.
  SelectionErrorFields(visit, r);
  visit("penaltyTime", r.penaltyTime);
}

}  // namespace

RAID_JSON_RECORD(SelectionRequest::EquipmentData, EquipmentDataFields)
RAID_JSON_RECORD(SelectionRequest, SelectionRequestFields)
RAID_JSON_RECORD(SelectionErrorResponse, SelectionErrorFields)
RAID_JSON_RECORD(QueueErrorResponse, QueueErrorFields)

}  // namespace Model
