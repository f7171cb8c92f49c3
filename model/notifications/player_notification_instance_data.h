// The player's live notification document: the list of notifications
// (purchases, guild membership, emotes, skills and heroes added, removed or
// minted) and the state of the current matchmaking and match. The database
// client compares each new snapshot with the previous one by Equals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/documents/instance_data.h"
#include "model/player/hero_id.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/records/owned_items.h"

namespace Model {

enum class NotificationType : int32_t {
  UNDEFINED = 0,
  PURCHASE = 1,
  GUILD_JOIN = 7,
  GUILD_KICK = 8,
  EMOTE_ADD = 9,
  EMOTE_REMOVE = 10,
  SKILL_ADD = 11,
  SKILL_REMOVE = 12,
  HERO_ADD = 13,
  HERO_REMOVE = 14,
  HERO_MINT = 15,
  SKILL_MINT = 16,
  CANCELLED_MINT = 17,
};

class PlayerNotificationInstanceData : public InstanceData {
 public:
  class Notification {
   public:
    struct PurchasePayload {
      std::optional<std::string> m_Tid;
      std::optional<std::vector<ShopItemInstanceData::ShopItem>> m_Items;
      std::optional<std::string> m_CustomImageId;
      std::optional<std::string> m_Source;
    };
    struct HeroMintPayload {
      std::optional<HeroId> m_OldAsset;
      std::optional<Raid::SkinInstanceData> m_Collectible;
    };

    // Created now on the device's UTC clock.
    Notification();

    // Same time, type and subject id; the payload does not count.
    bool Equals(const Notification& other) const {
      return m_Timestamp == other.m_Timestamp && m_Type == other.m_Type && m_Id == other.m_Id;
    }

    int64_t m_Timestamp = 0;
    NotificationType m_Type = NotificationType::UNDEFINED;
    std::optional<std::string> m_Id;
    bool m_Process = true;
    // JSON text of the type's payload record.
    std::optional<std::string> m_Payload;
  };

  bool IsMatchStarted() const { return m_DisconnectionTime != 0; }
  // Notifications in order and every match field; the base record's
  // members do not count.
  bool Equals(const PlayerNotificationInstanceData& other) const;

  std::vector<Notification> m_Notifications;
  int32_t m_QueueId = 0;
  std::optional<std::string> m_MatchDate;
  std::optional<std::string> m_MatchId;
  uint8_t m_SurrenderIdx = 0;
  int32_t m_LastRound = -1;
  int64_t m_DisconnectionTime = 0;
  int64_t m_Ban = -1;
  std::optional<std::string> m_DeviceId;
  std::optional<std::string> m_Build;
  std::optional<Raid::AssetId> m_EmoteId;
  int64_t m_LastReceivedEmoteTime = 0;
};

RAID_JSON_DECLARE(PlayerNotificationInstanceData::Notification::PurchasePayload)
RAID_JSON_DECLARE(PlayerNotificationInstanceData::Notification::HeroMintPayload)
RAID_JSON_DECLARE(PlayerNotificationInstanceData::Notification)
RAID_JSON_DECLARE(PlayerNotificationInstanceData)

}  // namespace Model
