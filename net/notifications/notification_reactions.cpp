/*
 * Applies one backend notification to the signed-in player's data and then refreshes the screens
 * that are open. ProcessNotification is the way in: it fetches the player and hands both to React,
 * which picks a reaction by type. A reaction typically reads its payload, changes the player and
 * only then asks for the screens, so the data stays current even when no menu is loaded. The
 * screen helpers grow stricter step by step: any screens, menus loaded, hero details open.
 * Problems go through Skip and end the reaction, not the ShowNotification call after it.
 */
#include "net/notifications/notification_reactions.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "model/json/backend_json.h"
#include "model/player/hero_id.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/session/session_slots.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items_json.h"

namespace net {

namespace {

using Model::NotificationType;
using Notification = NotificationReactions::Notification;

// May give null, so each use in this file tests the pointer before calling through it.
NotificationScreens* Screens() { return FindSessionSlot(&SessionSlots::notificationScreens); }

// The screens while the menus are loaded, else null.
NotificationScreens* MenusScreens() {
  NotificationScreens* screens = Screens();
  return screens != nullptr && screens->IsMenusSceneLoaded() ? screens : nullptr;
}

// Notices are for the menus: outside them none is queued.
void QueueNotice(const Notification& notification) {
  if (NotificationScreens* screens = MenusScreens()) screens->EnqueueNotification(notification);
}

// The screens while the hero details section is open, else null.
NotificationScreens* HeroDetailsScreens() {
  // Built on MenusScreens, so a result that is not null also means the menus are loaded.
  NotificationScreens* screens = MenusScreens();
  return screens != nullptr && screens->IsHeroDetailsOpen() ? screens : nullptr;
}

// Only writes the error line, with the type as its number; the caller still has to return or carry
// on by itself.
void Skip(const Notification& notification, const std::string& why) {
  GameUtils::GameLog::LogError("[NotificationManager] Notification of type " +
                                   std::to_string(static_cast<std::int32_t>(notification.m_Type)) + " skipped: " + why,
                               true);
}

// Reads the notification's payload as a T. On none the error line is already written, so callers
// just return.
template <class T>
std::optional<T> Payload(const Notification& notification) {
  // A notification without payload is read as empty text, so it takes the same failure path as
  // text that does not parse.
  Model::Json::ReadResult<T> read = Model::Json::Read<T>(notification.m_Payload.value_or(std::string()));
  if (!read.value) {
    // No value and no error text is reported as an empty payload; otherwise the reader's own
    // message is quoted.
    Skip(notification, read.error.empty() ? std::string("empty payload") : "payload: " + read.error);
    return std::nullopt;
  }
  return std::move(read.value);
}

// The engine's clock is preferred while an engine is current, and the system clock stands in only
// without one.
std::int64_t UtcNowMs() {
  if (engine::Engine* engine = engine::Engine::Current()) return engine->GetClock().UtcNowMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The hero definition id of a variant; none (after an error line) for an
// unknown variant.
std::optional<std::string> ParentHeroId(const Notification& notification, const std::string& variantId) {
  // Failures are caught here and not left to ProcessNotification, so that HeroRemove and HeroMint
  // can go on with the steps that need no hero id.
  try {
    const HeroVariantDef& variant = GameDataLookup().GetHeroVariantById(variantId);
    const HeroDef* parent = variant.m_ParentHero.Get();
    // Thrown only to reach the handler below, so a variant without a hero ends like an unknown
    // one: an error line and none.
    if (parent == nullptr) throw std::runtime_error("the variant has no hero");
    return parent->m_Id;
  } catch (const std::exception& error) {
    Skip(notification, "hero variant " + variantId + ": " + error.what());
    return std::nullopt;
  }
}

// Needs the menus only, not an open details section; without menus it does nothing.
void ReloadHeroDetailsAndSkillbook() {
  NotificationScreens* screens = MenusScreens();
  if (screens == nullptr) return;
  screens->ReloadHeroDetails();
  screens->CreateSkillbook();
}

void SkillAdd(Model::PlayerData& player, const Notification& notification) {
  auto instance = Payload<Raid::SkillInstanceData>(notification);
  if (!instance) return;
  // Both parts are needed below: the definition id is dereferenced as the map key, and the
  // instance is stored as a collectible.
  if (!instance->IsCollectible() || !instance->m_DefId) {
    Skip(notification, "the skill instance carries no collectible data");
    return;
  }
  // Copied before the next line moves the instance away, because the id is still needed as the
  // key.
  const std::string defId = *instance->m_DefId;
  auto shared = std::make_shared<Raid::SkillInstanceData>(std::move(*instance));
  // A skill the player already has gains one more collectible; for any other a new entry is
  // created around this one.
  if (Model::SkillData* skill = player.m_SkillData.Find(defId)) {
    skill->AddCollectible(shared);
  } else {
    Model::SkillData created;
    created.AddCollectible(shared);
    player.m_SkillData.Add(defId, std::move(created));
  }
  QueueNotice(notification);
  ReloadHeroDetailsAndSkillbook();
}

void SkillRemove(Model::PlayerData& player, const Notification& notification) {
  auto instance = Payload<Raid::SkillInstanceData>(notification);
  if (!instance) return;
  const std::optional<std::string> collectibleId = instance->GetCollectibleId();
  if (!collectibleId) {
    Skip(notification, "the skill instance carries no collectible data");
    return;
  }
  // A skill the player has no entry for is no error: there is nothing to take off, and the notice
  // is still queued.
  if (Model::SkillData* skill = player.m_SkillData.Find(instance->m_DefId.value_or(std::string()))) {
    skill->RemoveCollectible(*collectibleId);
  }
  QueueNotice(notification);
  NotificationScreens* screens = MenusScreens();
  if (screens == nullptr) return;
  ReloadHeroDetailsAndSkillbook();
  // The details card must not stay open on a collectible that was just removed. collectibleId is
  // set at this point, so a screen showing none never matches.
  if (screens->ShownSkillDetailsCollectibleId() == collectibleId) screens->CloseSkillDetails();
}

// Takes the hero instance off the player's list, then repairs the hero's selected variant if that
// was the one lost. An unknown variant still loses its instance and still queues the notice; only
// the selection and screen steps are left out.
void HeroRemove(Model::PlayerData& player, const Notification& notification) {
  auto instance = Payload<Raid::SkinInstanceData>(notification);
  if (!instance) return;
  const Model::HeroId removed = Model::HeroId::FromSkinInstance(*instance);
  const auto at = std::find(player.m_Heroes.begin(), player.m_Heroes.end(), *instance);
  if (at != player.m_Heroes.end()) player.m_Heroes.erase(at);
  const std::optional<std::string> heroId = ParentHeroId(notification, instance->m_DefId.value_or(std::string()));
  QueueNotice(notification);
  if (!heroId) return;
  // Has to run after the erase: no selected instance now means the selected variant is no longer
  // owned. The selection then moves to the hero's default variant, or stays as it is when there is
  // none.
  if (player.GetSelectedHeroInstance(*heroId) == nullptr) {
    if (Model::HeroData* hero = player.m_HeroData.Find(*heroId)) {
      if (const std::optional<Model::HeroId> fallback = player.GetDefaultVariantHeroId(*heroId)) {
        hero->m_Selected = *fallback;
      }
    }
  }
  if (NotificationScreens* screens = HeroDetailsScreens()) {
    screens->ReloadHeroDetails();
    player.RemoveHeroFromSelection(removed);
  }
}

// Swaps the old hero for its minted collectible, closes the pending mint, grants the rarity's
// experience and moves shown and selected state from the old id to the new one.
void HeroMint(Model::PlayerData& player, const Notification& notification) {
  auto payload = Payload<Model::PlayerNotificationInstanceData::Notification::HeroMintPayload>(notification);
  if (!payload) return;
  if (!payload->m_OldAsset || !payload->m_Collectible) {
    Skip(notification, "the mint names no old hero or no collectible");
    return;
  }
  const Model::HeroId& old = *payload->m_OldAsset;
  // The payload names the old hero by id only, so each owned instance is turned into an id to
  // compare.
  const auto at = std::find_if(player.m_Heroes.begin(), player.m_Heroes.end(), [&](const Raid::SkinInstanceData& hero) {
    return Model::HeroId::FromSkinInstance(hero) == old;
  });
  if (at != player.m_Heroes.end()) player.m_Heroes.erase(at);
  // Added even when the old hero was not in the list, so the player ends up with the collectible
  // either way.
  player.m_Heroes.push_back(*payload->m_Collectible);
  // Hero mints are pending under the old asset's id, while SkillMint uses the skill's definition
  // id.
  player.m_PendingMints.RemoveMint(Raid::CollectibleKind::HEROES, old.m_Id.value_or(std::string()));
  const std::string variantId = payload->m_Collectible->m_DefId.value_or(std::string());
  // If this finds no hero, the swap above stands and only the experience and the selected variant
  // are skipped.
  const std::optional<std::string> heroId = ParentHeroId(notification, variantId);
  if (heroId) {
    const RarityDef* rarity = GameDataLookup().GetHeroVariantById(variantId).GetRarityDef();
    if (rarity != nullptr) player.AddExperience(rarity->m_MintExperience);
  }
  if (MenusScreens() != nullptr) {
    const Model::HeroId collectible = Model::HeroId::FromSkinInstance(*payload->m_Collectible);
    if (NotificationScreens* screens = HeroDetailsScreens()) {
      // When the minted hero is the one on show, its animation plays and the section reloads on
      // the new collectible; for another hero the slots and instances are just refreshed.
      if (screens->ShownHeroInstanceId() == old.m_Id) {
        screens->PlayHeroMintAnimation();
        screens->SetupSkinSlots();
        screens->ReloadOnMint(collectible);
      } else {
        screens->SetupSkinSlots();
        screens->ShowSkinInstances();
      }
      // Tested apart from the shown hero, because the selected skin can be a different instance.
      if (screens->SelectedSkinInstanceId() == old.m_Id) screens->SetSelectedSkin(collectible);
      player.RemoveHeroFromSelection(old);
    }
    // The old instance is gone from the list, so a hero that had it selected now has no selected
    // instance and is pointed at the collectible.
    if (heroId && player.GetSelectedHeroInstance(*heroId) == nullptr) {
      if (Model::HeroData* hero = player.m_HeroData.Find(*heroId)) hero->m_Selected = collectible;
    }
  }
  QueueNotice(notification);
}

void SkillMint(Model::PlayerData& player, const Notification& notification) {
  auto instance = Payload<Raid::SkillInstanceData>(notification);
  if (!instance) return;
  const std::string defId = instance->m_DefId.value_or(std::string());
  const SkillDef* def = nullptr;
  // Looked up before anything is changed, so an unknown skill leaves the player's cards and
  // pending mints untouched.
  try {
    def = &GameDataLookup().GetSkillById(defId);
  } catch (const std::exception& error) {
    Skip(notification, "skill " + defId + ": " + error.what());
    return;
  }
  if (Model::SkillData* skill = player.m_SkillData.Find(defId)) {
    // The plain card turns into the collectible: the base is cleared and the minted instance put
    // in. The instance is copied, not moved, since the animation below still reads it.
    skill->m_Base.reset();
    skill->AddCollectible(std::make_shared<Raid::SkillInstanceData>(*instance));
  }
  player.m_PendingMints.RemoveMint(Raid::CollectibleKind::SKILLS, defId);
  if (const RarityDef* rarity = def->GetRarityDef()) player.AddExperience(rarity->m_MintExperience);
  NotificationScreens* screens = MenusScreens();
  if (screens == nullptr) return;
  if (screens->ShownPlainSkillDefId() == def->m_Id) {
    // The shown card plays the mint instead of a notice.
    screens->PlaySkillMintAnimation(*instance);
  } else {
    QueueNotice(notification);
  }
  if (HeroDetailsScreens() != nullptr) ReloadHeroDetailsAndSkillbook();
}

// Runs the reaction for the notification's type. A type without a case changes nothing, and
// ProcessNotification still calls ShowNotification afterwards.
void React(Model::PlayerData& player, const Notification& notification) {
  switch (notification.m_Type) {
    case NotificationType::PURCHASE:
      if (auto payload = Payload<Notification::PurchasePayload>(notification)) {
        // A payload without an item list is handled as a purchase of no items, and the claim is
        // still made.
        NotificationReactions::HandlePurchaseNotification(
            notification.m_Id.value_or(std::string()), payload->m_Items.value_or(NotificationReactions::ShopItems{}));
      }
      break;
    case NotificationType::GUILD_JOIN:
      // The guild id is the notification's own id; no payload is read for either guild case.
      player.m_GuildId = notification.m_Id;
      player.m_GuildJoinTime = UtcNowMs();
      break;
    case NotificationType::GUILD_KICK:
      player.m_GuildId.reset();
      break;
    case NotificationType::EMOTE_ADD:
      if (auto emote = Payload<Raid::EmoteInstanceData>(notification)) {
        player.m_Emotes.AddEmote(*emote);
        if (NotificationScreens* screens = MenusScreens()) screens->RefreshEmotes(*emote);
      }
      break;
    case NotificationType::EMOTE_REMOVE:
      if (auto emote = Payload<Raid::EmoteInstanceData>(notification)) player.m_Emotes.RemoveEmote(*emote);
      break;
    case NotificationType::SKILL_ADD:
      SkillAdd(player, notification);
      break;
    case NotificationType::SKILL_REMOVE:
      SkillRemove(player, notification);
      break;
    case NotificationType::HERO_ADD:
      if (auto hero = Payload<Raid::SkinInstanceData>(notification)) {
        player.m_Heroes.push_back(*hero);
        if (NotificationScreens* screens = HeroDetailsScreens()) screens->ReloadHeroDetails();
        QueueNotice(notification);
      }
      break;
    case NotificationType::HERO_REMOVE:
      HeroRemove(player, notification);
      break;
    case NotificationType::HERO_MINT:
      HeroMint(player, notification);
      break;
    case NotificationType::SKILL_MINT:
      SkillMint(player, notification);
      break;
    case NotificationType::CANCELLED_MINT:
      // The mint is looked up by value, as the notification carries neither a kind nor a payload
      // that this case reads.
      player.m_PendingMints.RemoveMintByValue(notification.m_Id.value_or(std::string()));
      if (NotificationScreens* screens = Screens()) {
        // Each part is refreshed only while it is on show: the collectible info with an open skill
        // card, the mint button with open hero details.
        if (screens->ShownSkillDetailsCollectibleId().has_value()) screens->SetupSkillDetailsCollectibleInfo();
        if (HeroDetailsScreens() != nullptr) screens->SetupMintButton();
      }
      break;
    default:
      break;
  }
}

}  // namespace

void NotificationReactions::ProcessNotification(const Notification& notification) {
  // Without the process flag nothing happens at all, not even the ShowNotification call.
  if (!notification.m_Process) return;
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    // Keeps a throwing reaction from reaching the caller. Changes it made before the throw stay in
    // place.
    try {
      React(*player, notification);
    } catch (const std::exception& error) {
      Skip(notification, error.what());
    }
  }
  if (NotificationScreens* screens = Screens()) screens->ShowNotification();
}

// One battlepass item among others is enough; an empty list gives false.
bool NotificationReactions::ContainsBattlepassItem(const ShopItems& items) {
  return std::any_of(items.begin(), items.end(), [](const Model::ShopItemInstanceData::ShopItem& item) {
    return item.m_ItemType == Raid::ItemType::BATTLEPASS_PREMIUM ||
           item.m_ItemType == Raid::ItemType::BATTLEPASS_UPGRADE || item.m_ItemType == Raid::ItemType::BATTLEPASS_VIP;
  });
}

void NotificationReactions::HandlePurchaseNotification(const std::string& shopItemId, const ShopItems& items) {
  // A copy: the claim takes an item that disappears on purchase off the
  // very list it was found in.
  std::optional<Model::ShopItemInstanceData> found;
  const ServerDataManager* serverData = CurrentServerDataManager();
  if (serverData != nullptr && serverData->m_ShopItemsResponse && serverData->m_ShopItemsResponse->m_ShopItems) {
    for (const Model::ShopItemInstanceData& item : *serverData->m_ShopItemsResponse->m_ShopItems) {
      if (item.m_Id == shopItemId) {
        found = item;
        break;
      }
    }
  }
  // Null when the id is not in the last shop response or there is none. The claim below is made
  // all the same, with the null passed on.
  const Model::ShopItemInstanceData* shopItem = found.has_value() ? &*found : nullptr;
  NotificationScreens* screens = Screens();
  if (screens == nullptr) return;
  screens->ClaimShopItem(shopItem, items);
  // The battlepass screen takes precedence over the shop. A battlepass bought while that screen is
  // closed falls through to the shop branch, which needs a known shop item.
  if (ContainsBattlepassItem(items) && screens->IsBattlepassPurchaseScreenOpen()) {
    screens->OnServerBattlepassPurchaseSuccessful();
  } else if (shopItem != nullptr && screens->IsMenusSceneLoaded() && screens->HasShopScreen()) {
    screens->OnItemBought(*shopItem);
  }
}

}  // namespace net
