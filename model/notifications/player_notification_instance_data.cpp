/*
 * Compares two notification documents for Equals and lists the JSON fields of the document, its
 * notifications and two payload records. Each field list is a template over the visitor and the
 * record, and RAID_JSON_RECORD ties it to its type. Equals and DocumentFields name the match
 * fields separately, so a new field has to be added to both to be stored and to count as a change.
 */
#include "model/notifications/player_notification_instance_data.h"

#include "model/json/device_clock.h"
#include "sim/json/json_fields.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items_json.h"

namespace Model {

PlayerNotificationInstanceData::Notification::Notification() : m_Timestamp(DeviceUtcNowMs()) {}

bool PlayerNotificationInstanceData::Equals(const PlayerNotificationInstanceData& other) const {
  if (m_Notifications.size() != other.m_Notifications.size()) return false;
  // The sizes are equal here, so i is valid in both lists. Position counts: the same notifications
  // in another order make the documents unequal.
  for (std::size_t i = 0; i < m_Notifications.size(); ++i) {
    if (!m_Notifications[i].Equals(other.m_Notifications[i])) return false;
  }
  if (m_QueueId != other.m_QueueId || m_MatchDate != other.m_MatchDate || m_MatchId != other.m_MatchId ||
      m_SurrenderIdx != other.m_SurrenderIdx || m_LastRound != other.m_LastRound ||
      m_DisconnectionTime != other.m_DisconnectionTime || m_DeviceId != other.m_DeviceId || m_Ban != other.m_Ban ||
      m_Build != other.m_Build) {
    return false;
  }
  // AreEqual takes pointers, so an absent emote becomes null and the two optionals are never
  // dereferenced while empty.
  const Raid::AssetId* emote = m_EmoteId ? &*m_EmoteId : nullptr;
  const Raid::AssetId* otherEmote = other.m_EmoteId ? &*other.m_EmoteId : nullptr;
  if (!Raid::AssetId::AreEqual(emote, otherEmote)) return false;
  return m_LastReceivedEmoteTime == other.m_LastReceivedEmoteTime;
}

namespace {

template <class V, class R>
void PurchaseFields(V& visit, R& r) {
  visit("m_Tid", r.m_Tid);
  visit("m_Items", r.m_Items);
  visit("m_CustomImageId", r.m_CustomImageId);
  visit("m_Source", r.m_Source);
}

template <class V, class R>
void HeroMintFields(V& visit, R& r) {
  visit("m_OldAsset", r.m_OldAsset);
  visit("m_Collectible", r.m_Collectible);
}

template <class V, class R>
void NotificationFields(V& visit, R& r) {
  visit("m_Timestamp", r.m_Timestamp);
  visit("m_Type", r.m_Type);
  visit("m_Id", r.m_Id);
  visit("m_Process", r.m_Process);
  visit("m_Payload", r.m_Payload);
}

template <class V, class R>
void DocumentFields(V& visit, R& r) {
  // The base record's fields belong to the JSON although Equals leaves them out, so documents that
  // differ only there still compare equal.
  InstanceDataFields(visit, r);
  visit("m_Notifications", r.m_Notifications);
  visit("m_QueueId", r.m_QueueId);
  visit("m_MatchDate", r.m_MatchDate);
  visit("m_MatchId", r.m_MatchId);
  visit("m_SurrenderIdx", r.m_SurrenderIdx);
  visit("m_LastRound", r.m_LastRound);
  visit("m_DisconnectionTime", r.m_DisconnectionTime);
  visit("m_Ban", r.m_Ban);
  visit("m_DeviceId", r.m_DeviceId);
  visit("m_Build", r.m_Build);
  visit("m_EmoteId", r.m_EmoteId);
  visit("m_LastReceivedEmoteTime", r.m_LastReceivedEmoteTime);
}

}  // namespace

RAID_JSON_RECORD(PlayerNotificationInstanceData::Notification::PurchasePayload, PurchaseFields)
RAID_JSON_RECORD(PlayerNotificationInstanceData::Notification::HeroMintPayload, HeroMintFields)
RAID_JSON_RECORD(PlayerNotificationInstanceData::Notification, NotificationFields)
RAID_JSON_RECORD(PlayerNotificationInstanceData, DocumentFields)

}  // namespace Model
