// PLACEHOLDERS until the layers above bring the real managers: each is the
// least the start-up and post-log-in sequences ask of it. Its set-up
// journals its start and end under its tracking name and reports loaded
// after one frame. The layer that builds the real manager deletes the
// placeholder here, so no class is defined twice.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/shop/shop_item_instance_data.h"
#include "core/base/manager.h"
#include "core/slots/store_currency.h"
#include "engine/core/task.h"
#include "engine/input/input_actions.h"
#include "model/player/player_records.h"
#include "net/session/session_slots.h"
#include "shell/root/persistent_ui_input.h"
#include "shell/scenes/treasure_room_mode.h"
#include "sim/records/loot.h"
#include "sim/records/match_data.h"

namespace shell {

class PlaceholderManager : public Manager {
 public:
  engine::Task Setup() override;

 protected:
  virtual const char* TrackingName() const = 0;
};

// PLACEHOLDER for a manager the root reaches only as a manager (its set-up
// and its loaded flag), named by its tracking name, until the layer above
// puts the real one in the root's slot (the info and card tooltips, the
// persistent authentication).
class NamedPlaceholderManager : public PlaceholderManager {
 public:
  std::string m_TrackingName;

 private:
  const char* TrackingName() const override { return m_TrackingName.c_str(); }
};

// PLACEHOLDER: local and push notifications, recorded on channel
// "notifications".
class UINotificationManager : public PlaceholderManager {
 public:
  void ShowNotification(const std::string& text, int position = 0, int size = 0, float duration = 0.0f, int flags = 0);
  void ScheduleSingleNotification(const std::string& title, const std::string& text, std::int64_t fireDateMs, int id);
  void CancelNotification(int id);

 private:
  const char* TrackingName() const override { return "16_UINotificationManager"; }
};

// PLACEHOLDER for the persistent UI until the UI layer's registration puts
// the real one on the root. Its input handlers record each call on channel
// "ui.input" ("OnScroll phase=canceled x=0 y=0"); the guards of the real
// ones (blocked input, a loading scene) come with it.
class RecordingPersistentUi : public PlaceholderManager, public PersistentUiInput {
 public:
  void OnBackClicked(const engine::InputContext& context, bool userAuthenticated) override;
  void OnEnterClicked(const engine::InputContext& context) override;
  void OnNavigate(const engine::InputContext& context) override;
  void OnScroll(const engine::InputContext& context) override;

 private:
  void Record(const char* handler, const engine::InputContext& context, const char* authenticated);
  const char* TrackingName() const override { return "20_PersistentUIManager"; }
};

// PLACEHOLDER: the in-game shop purchases. No store is wired in, so
// real-money purchases are off: the shop list keeps no item with a MONEY
// price and a purchase fails with a message. A claim adds the items to the
// player data. It fills the session's purchase slot and core's store
// currency slot while it lives.
class PurchaseManager : public PlaceholderManager, public net::PurchaseLink, public StoreCurrency {
 public:
  using ShopItem = Model::ShopItemInstanceData::ShopItem;

  // The shop token of the signed-in player.
  std::string m_UserShopId;
  // The store's currency, upper-cased ("USD").
  std::string m_CurrencyCode;
  // Its symbol ("$"), or the code where no symbol is known.
  std::string m_CurrencySymbol;
  std::string m_UserCountryCode;

  void OnCreate() override;
  void OnDestroyed() override;

  // The session's purchase slot.
  void SetShopToken(const std::string& token) override { m_UserShopId = token; }
  void SetCurrencyCode(const std::string& currency) override;
  // Calls back at once with the items that carry no MONEY price.
  void FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) override;
  // Marks a daily deal's slot bought, adds `items` (the item's own items
  // when null) to the player data and takes an item that disappears on
  // purchase off the session's shop list.
  void ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items);
  // Adds each item to the player data, in order.
  void ClaimShopItem(const std::vector<ShopItem>& items);
  // Without a store nothing can be bought: `onFailure` gets the reason
  // after `onStart`; `onComplete` never runs.
  void BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                   std::function<void(const std::string&)> onFailure, std::function<void()> onComplete);
  // Forgets the signed-in player's shop token and country code.
  void HandleLogOut();

  std::string GetStoreCurrencyText() const override { return m_CurrencySymbol; }

 private:
  const char* TrackingName() const override { return "17_PurchaseManager"; }
};

// The treasure room's chest queue: what the room opens next and why, kept
// across the scene change. A source hands it chests (or a loot already
// known) and a mode; the room reads them and clears them. The chests are
// copies: the player's chest list may grow while they wait.
class TreasureRoomHelperManager : public PlaceholderManager {
 public:
  TreasureRoomMode m_Status = TreasureRoomMode::NORMAL;
  std::optional<std::string> m_VisualChestDefId;
  std::shared_ptr<const Raid::Loot> m_PrecalculatedLoot;
  std::deque<Model::PlayerChest> m_PlayerChests;
  // Set by the menus tutorial before the first progression chest.
  bool m_FirstTutorial = false;

  // TUTORIAL, the one chest; the tutorial fight's end loads the room.
  void SetTutorialChest(const Model::PlayerChest& chest);
  // SHOP with a loot the shop built, shown with that chest; loads the room.
  void SetBoughtChest(const std::string& chestId, std::shared_ptr<const Raid::Loot> loot);
  // SHOP with one owned chest; loads the room.
  void SetBoughtChest(const Model::PlayerChest& chest);
  // PROGRESSION, BATTLEPASS or DAILY_REWARDS with the chests in order;
  // each loads the room.
  void SetProgressionChests(const std::vector<Model::PlayerChest>& chests);
  void SetBattlepassChests(const std::vector<Model::PlayerChest>& chests);
  void SetDailyRewardsChests(const std::vector<Model::PlayerChest>& chests);
  // NORMAL with nothing pending; `m_FirstTutorial` stays.
  void Clear();
  void LoadTreasureRoom();

 private:
  const char* TrackingName() const override { return "18_TreasureRoomHelperManager"; }
};

// PLACEHOLDER: the match manager; no match runs.
// It fills the session's match slot, keeps what the session tells it and
// records the calls the fight client will answer on channel "matchmaking".
class MatchManager : public engine::Component, public net::MatchLink {
 public:
  std::string m_MatchId;
  Raid::SimulationType m_SimulationType = Raid::SimulationType::UNDEFINED;
  std::shared_ptr<const Raid::MatchData> m_MatchData;
  bool m_IsCancelling = false;

  void OnCreate() override;
  void OnDestroyed() override;

  Raid::SimulationType GetSimulationType() const override { return m_SimulationType; }
  void SetSimulationType(Raid::SimulationType type) override { m_SimulationType = type; }
  bool IsCancelling() const override { return m_IsCancelling; }
  void SetCancelling(bool cancelling) override { m_IsCancelling = cancelling; }
  std::string GetMatchId() const override { return m_MatchId; }
  const Raid::MatchData* GetMatchData() const override { return m_MatchData.get(); }
  // The search ends: the cancelling flag goes and input is free again.
  void QueueCancelled() override;
  // Recorded; no match is fetched.
  void GetMatch(const std::string& matchDate, const std::string& matchId, int tries) override;
  // Loads the gameplay scene with the map.
  void LoadGameplay(const MapDef& map) override;
  // Recorded; no tutorial fight starts.
  void StartNextTutorialMatch();
  // Recorded; ends at once without joining.
  engine::Task FriendlyPVP(std::string code);
};
// PLACEHOLDER: tutorial dialogues.
class DialogueManager : public engine::Component {};

}  // namespace shell
