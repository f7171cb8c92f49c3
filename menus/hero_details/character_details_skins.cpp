// The hero details' skins: the tiles of the copies the player owns and of
// the skins to get (shop, progression road, battle pass, marketplace), the
// where-to-get button, the mint button and the collectible number.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/slots/authentication.h"
#include "core/text/text_id.h"
#include "core/text/translation.h"
#include "core/utils/navigation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/skin_carousel.h"
#include "menus/hero_details/skin_copy_slot.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "model/shop/shop_models.h"
#include "net/endpoints/inventory_api.h"
#include "net/rest/backend_reply.h"
#include "net/rest/request_encoding.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using Kind = SkinSelectorSlot::SlotKind;
using UrlKey = Model::ServerConfigData::UrlKey;

// Compares definitions by address, not by id. A null on either side gives false, so a variant
// without a parent never matches a missing hero, and callers may use the variant unchecked once
// this returns true.
bool OfHero(const HeroVariantDef* variant, const HeroDef* hero) {
  return variant != nullptr && hero != nullptr && variant->m_ParentHero.Get() == hero;
}

// Scans the whole variant list on each call and answers null for an unknown id, so an id from the
// backend that the content lacks is passed over by the callers instead of stopping the set-up.
const HeroVariantDef* VariantById(const std::string& id) {
  for (const HeroVariantDef* variant : GameUtils::GameData().GetAllHeroVariants()) {
    if (variant != nullptr && variant->m_Id == id) return variant;
  }
  return nullptr;
}

// The variant name's first character, with "<nobr>" marks taken out.
std::string FirstOfName(const HeroVariantDef* variant) {
  std::string name = variant != nullptr ? GameUtils::GetTranslation(variant->m_NameTID) : std::string();
  // Six is the length of "<nobr>". The search starts over after each removal, so a mark that forms
  // from the text around a removed one goes too: "<nobr>Ace" becomes "Ace" and yields "A".
  for (std::size_t at = name.find("<nobr>"); at != std::string::npos; at = name.find("<nobr>")) name.erase(at, 6);
  return name.substr(0, std::min<std::size_t>(1, name.size()));
}

// A configured address with the backend's ids inserted, each encoded as a
// path segment; none when the configuration lacks the key.
std::optional<std::string> AddressOf(const net::ServerDataManager* server, UrlKey key, const std::string& id) {
  const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
  std::optional<std::string> url =
      config != nullptr ? config->GetURL(key, {net::EncodePathSegment(id)}) : std::optional<std::string>();
  // Reached both when there is no configuration at all and when the key is missing from it.
  // Callers get an empty result and just skip opening the page, so this log line is the one trace
  // of it.
  if (!url) {
    GameUtils::GameLog::LogError("The server configuration has no address " + Model::Json::EnumText(key));
  }
  return url;
}

// The title comes from the caller because the popup also carries plain notices, such as the one
// for a player who can't mint yet. Without a popups manager the message is dropped.
void ShowErrorPopup(ui::PopupsManager* popups, const GameUtils::TextId& title, const ui::PopupText& text) {
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = title;
  options.text = text;
  options.confirmText = GameUtils::TextId{"MISC/TID_OK"};
  popups->ShowPopupConfirmation(std::move(options));
}

}  // namespace

// Rebuilds the three rows from nothing, then goes through the sources in a fixed order: owned
// copies, the default skin of a hero not owned, shop, progression road, battle pass, marketplace.
// A source adds a skin's id to m_ListedVariantIds when it takes it, and the later ones pass over
// listed ids, so moving a block changes which source a skin's tile shows.
void PopupCharacterDetailsHandler::SetupSkinSlots() {
  m_SkinSelectorSlots.clear();
  for (const engine::Ref<engine::Object>* row :
       {&m_OwnedContainerSkinSlots, &m_UnlockedContainerSkinSlots, &m_LockedContainerSkinSlots}) {
    engine::Object* container = row->Get();
    if (container == nullptr) continue;
    // The children are gathered first, so that the loop which takes them away doesn't walk the
    // container's own child list at the same time.
    std::vector<engine::Object*> tiles;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) tiles.push_back(&container->Child(i));
    for (engine::Object* tile : tiles) {
      // Hidden at once: the destruction waits for the frame's end.
      tile->SetActive(false);
      GetEngine().Destroy(*tile);
    }
  }
  // Cleared together with the tiles and before the early return below, so that a call without a
  // hero, player or prefab leaves no ids behind from the previous hero.
  m_ListedVariantIds.clear();
  const HeroDef* hero = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_ParentHero.Get() : nullptr;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const engine::Object* prefab = m_SkinSelectorSlotPrefab.Get();
  if (hero == nullptr || player == nullptr || prefab == nullptr) return;
  // Adds a tile to a row and registers it in m_SkinSelectorSlots, whose order is the order of
  // creation. The result is null when the row is missing or the prefab has no SkinSelectorSlot,
  // hence the check at each call.
  const auto make = [&](const engine::Ref<engine::Object>& row) -> SkinSelectorSlot* {
    engine::Object* container = row.Get();
    if (container == nullptr) return nullptr;
    engine::Object& tile = engine::Instantiate(*prefab, container);
    tile.SetActive(true);
    auto* slot = tile.Get<SkinSelectorSlot>();
    if (slot != nullptr) m_SkinSelectorSlots.emplace_back(slot);
    return slot;
  };

  // The copies the player owns.
  std::vector<const Raid::SkinInstanceData*> owned;
  // Two copies of one skin both stay in the owned list, but its id is listed once. Copies whose
  // definition is unknown or belongs to another hero are dropped here, which is what lets the sort
  // and the loop below use VariantById's result without a null check.
  for (const Raid::SkinInstanceData& copy : player->m_Heroes) {
    const HeroVariantDef* variant = VariantById(copy.m_DefId.value_or(""));
    if (!OfHero(variant, hero)) continue;
    // Points into the player's own m_Heroes, so that list must not change until the owned tiles
    // are made.
    owned.push_back(&copy);
    if (std::find(m_ListedVariantIds.begin(), m_ListedVariantIds.end(), variant->m_Id) == m_ListedVariantIds.end()) {
      m_ListedVariantIds.push_back(variant->m_Id);
    }
  }
  const auto levelOf = [player](const Raid::SkinInstanceData* copy) {
    return player->GetHeroLevel(Model::HeroId::FromSkinInstance(*copy));
  };
  // Higher level first, then the default skin, then higher rarity, then the name's first
  // character; the stable sort leaves full ties in the player's order. Copies at levels 3, 1 and 2
  // come out as 3, 2, 1, even if that puts another skin between two copies of the same one.
  std::stable_sort(owned.begin(), owned.end(), [&](const auto* a, const auto* b) {
    if (levelOf(a) != levelOf(b)) return levelOf(a) > levelOf(b);
    const bool aDefault = a->m_DefId == hero->m_DefaultVariant.m_Id;
    const bool bDefault = b->m_DefId == hero->m_DefaultVariant.m_Id;
    if (aDefault != bDefault) return aDefault;
    const HeroVariantDef* va = VariantById(a->m_DefId.value_or(""));
    const HeroVariantDef* vb = VariantById(b->m_DefId.value_or(""));
    if (va->m_Rarity != vb->m_Rarity) return va->m_Rarity > vb->m_Rarity;
    const std::string na = FirstOfName(va);
    const std::string nb = FirstOfName(vb);
    // Nameless skins go last. Two nameless ones must compare as equal, with false both ways,
    // because the sort requires a strict ordering.
    if (nb.empty()) return !na.empty();
    if (na.empty()) return false;
    // Whether plain char is signed depends on the platform. The cast makes bytes from 0x80 up, as
    // in accented letters, sort after the ASCII ones everywhere.
    return static_cast<unsigned char>(na[0]) < static_cast<unsigned char>(nb[0]);
  });
  bool anyCollectible = false;
  for (const Raid::SkinInstanceData* copy : owned) {
    const Model::HeroId id = Model::HeroId::FromSkinInstance(*copy);
    const HeroVariantDef* variant = VariantById(copy->m_DefId.value_or(""));
    anyCollectible = anyCollectible || copy->IsCollectible();
    // The copy on display is matched by its instance id, so one of two equal skins is marked. With
    // no copy on display the mark falls on the copies of the default skin.
    const bool shown = m_CurrentHero ? m_CurrentHero->m_Id == id.m_Id : variant->m_Id == hero->m_DefaultVariant.m_Id;
    const bool chosen = m_SelectedSkin && m_SelectedSkin->m_Id == id.m_Id;
    // Collectible copies go to the owned row and the others to the unlocked row, although the
    // player owns both kinds.
    if (SkinSelectorSlot* tile =
            make(copy->IsCollectible() ? m_OwnedContainerSkinSlots : m_UnlockedContainerSkinSlots)) {
      tile->Setup(id, variant, shown, chosen, false);
    }
  }
  // The tile leading to the marketplace fills a collectibles' row that would otherwise be empty.
  // It is instantiated directly and not through make, so it isn't in m_SkinSelectorSlots and the
  // carousel gets no card for it.
  if (!anyCollectible && m_ShowWebWallet) {
    if (const engine::Object* market = m_MarketplaceSelectorSlotPrefab.Get()) {
      if (engine::Object* container = m_OwnedContainerSkinSlots.Get()) {
        engine::Instantiate(*market, container).SetActive(true);
      }
    }
  }

  // A hero the player lacks: its default skin at the hero's unlock ELO.
  // Listed like every skin with a tile, so that no source below gives it
  // a second one.
  if (!m_SelectedSkin) {
    m_ListedVariantIds.push_back(hero->m_DefaultVariant.m_Id);
    if (SkinSelectorSlot* tile = make(m_UnlockedContainerSkinSlots)) {
      tile->SetupEloSlot(hero->m_DefaultVariant.Get(), hero->m_UnlockELO);
      tile->SetSelected(true);
    }
  }
  // Reads the list as it stands at the time of the call, so an id added by one offer or reward
  // already blocks the next one in the same loop.
  const auto listed = [this](const std::string& id) {
    return std::find(m_ListedVariantIds.begin(), m_ListedVariantIds.end(), id) != m_ListedVariantIds.end();
  };

  // The shop's offers: one tile per skin, from the first offer naming it.
  const net::ServerDataManager* server = ui::kit::Seated(m_ServerData);
  const Model::GetShopItemsResponse* shop = server != nullptr ? server->m_ShopItemsResponse.get() : nullptr;
  if (shop != nullptr && shop->m_ShopItems) {
    std::vector<std::pair<const HeroVariantDef*, const Model::ShopItemInstanceData*>> offered;
    for (const Model::ShopItemInstanceData& offer : *shop->m_ShopItems) {
      // The player's highest ELO counts, not the current one, and reaching the minimum is enough:
      // an offer from 300 is open at 300 and skipped at 299.
      if (offer.m_MinElo > player->m_MaxELO || offer.m_Items == nullptr) continue;
      for (const Model::ShopItemInstanceData::ShopItem& item : *offer.m_Items) {
        // Both flags are needed to hide an offer: one that was bought but can be bought again
        // keeps its tile.
        if (offer.m_AlreadyBought && offer.m_OneTime) continue;
        // The skins this item can give: the item itself when it is a skin, or the skins in a
        // chest's custom loot. Other item types leave the list empty.
        std::vector<std::string> named;
        if (item.m_ItemType == Raid::ItemType::ASPECT && item.m_ItemId) named.push_back(*item.m_ItemId);
        if (item.m_ItemType == Raid::ItemType::CHEST && item.m_ItemId) {
          // A chest the content doesn't know must not break off the whole set-up. It is logged,
          // gives no skins, and the scan goes on with the next item.
          try {
            const ChestDef& chest = GameUtils::GameData().GetChestById(*item.m_ItemId);
            if (chest.m_CustomLoot && chest.m_CustomLoot->m_LootItems) {
              for (const Raid::LootItem& loot : *chest.m_CustomLoot->m_LootItems) {
                if (loot.m_ItemType == Raid::ItemType::ASPECT && loot.m_RewardDefId)
                  named.push_back(*loot.m_RewardDefId);
              }
            }
          } catch (const std::exception&) {
            GameUtils::GameLog::LogError(std::string("The shop names an unknown chest ") + *item.m_ItemId);
          }
        }
        for (const std::string& id : named) {
          const HeroVariantDef* variant = VariantById(id);
          // If a chest at 4.50 holds a skin that a later offer sells for 120, the chest's offer
          // claims the id and the tile shows 4.50. With the offers swapped it shows 120.
          if (!OfHero(variant, hero) || listed(id)) continue;
          m_ListedVariantIds.push_back(id);
          offered.emplace_back(variant, &offer);
        }
      }
    }
    for (const auto& [variant, offer] : offered) {
      if (SkinSelectorSlot* tile = make(m_LockedContainerSkinSlots)) tile->SetupShopSlot(variant, *offer, 0.0);
    }
  }

  // The progression road; the last arena's rewards are the season's, and
  // that arena counts only from the gold league on.
  if (const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData()) {
    // A working copy of ELO and skin id per arena, so that the last arena can be emptied, refilled
    // or removed below without touching the shared content tables.
    std::vector<std::vector<std::pair<int, std::string>>> arenas;
    for (const Arena& arena : road->m_Arenas) {
      std::vector<std::pair<int, std::string>> rewards;
      for (const ProgressionReward& reward : arena.m_Rewards) {
        if (reward.m_ItemType == Raid::ItemType::ASPECT) rewards.emplace_back(reward.m_ELO, reward.m_Id);
      }
      arenas.push_back(std::move(rewards));
    }
    // Guards back() and pop_back(), which are undefined on an empty vector. Without server data
    // the last arena simply stays empty.
    if (!arenas.empty()) {
      arenas.back().clear();
      if (server != nullptr) {
        for (const net::ProgressionReward& reward : server->m_SeasonalRewards) {
          if (reward.m_ItemType == Raid::ItemType::ASPECT)
            arenas.back().emplace_back(reward.m_ELO, reward.m_Id.value_or(""));
        }
      }
      // Reaching the gold league's ELO is enough: one trophy less this season removes the last
      // arena with its rewards. It has to come after the refill, since back() would mean the arena
      // before it once this one is gone.
      if (player->m_StatsSeason.m_PVPMaxTrophies < GameUtils::GetGoldLeagueElo()) arenas.pop_back();
    }
    for (const auto& rewards : arenas) {
      for (const auto& [elo, id] : rewards) {
        const HeroVariantDef* variant = VariantById(id);
        // Rewards up to m_LastProgressionReward count as claimed: one at 2000 is left out when
        // that value is 2000 and still listed when it is 1999.
        if (!OfHero(variant, hero) || listed(id) || elo <= player->m_LastProgressionReward) continue;
        m_ListedVariantIds.push_back(id);
        if (SkinSelectorSlot* tile = make(m_LockedContainerSkinSlots)) tile->SetupEloSlot(variant, elo);
      }
    }
  }

  // The active battle pass.
  if (server != nullptr && !server->GetActiveBattlepass().empty() && server->m_BattlepassData &&
      server->m_BattlepassData->m_Rails) {
    for (const auto& rail : *server->m_BattlepassData->m_Rails) {
      for (const auto& slot : rail.m_RailItems) {
        // A pass slot may have no reward, another type of reward or one without an id. The order
        // of the tests matters, as the later ones read through the reward.
        if (!slot.m_Reward || slot.m_Reward->m_Type != Raid::ItemType::ASPECT || !slot.m_Reward->m_Id) continue;
        const HeroVariantDef* variant = VariantById(*slot.m_Reward->m_Id);
        if (!OfHero(variant, hero) || listed(variant->m_Id)) continue;
        m_ListedVariantIds.push_back(variant->m_Id);
        if (SkinSelectorSlot* tile = make(m_LockedContainerSkinSlots)) tile->SetupBattlePass(variant);
      }
    }
  }

  // The marketplace, in a build with the web wallet.
  if (m_ShowWebWallet) {
    const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
    // Without a configuration the season reads as 0, which hides the skins whose loot criteria
    // name season 1 or later.
    const int season = config != nullptr ? config->m_SeasonNumber : 0;
    for (const HeroVariantDef* variant : GameUtils::GameData().GetAllHeroVariants()) {
      // m_DoNotShow is tested for this source alone. A hidden skin that the player owns, or that
      // the shop, road or pass gives, already has its tile from above.
      if (!OfHero(variant, hero) || listed(variant->m_Id) || variant->m_DoNotShow) continue;
      // A skin with criteria for season 5 is held back in season 4 and listed from season 5 on.
      // One without criteria isn't tied to a season.
      if (variant->m_HasLootCriteria && season < variant->m_LootCriteria.m_Season) continue;
      m_ListedVariantIds.push_back(variant->m_Id);
      if (SkinSelectorSlot* tile = make(m_LockedContainerSkinSlots)) tile->SetupMarketplaceSlot(variant);
    }
  }
  // Comes last because the carousel builds its cards from the finished tile list, one per tile and
  // in the same order.
  if (SkinCarousel* carousel = m_SkinCarousel.Get()) carousel->ShowSkins(m_SkinSelectorSlots, m_SelectedSkin);
}

// Opens the skins container. The tiles are rebuilt when the displayed skin's first copy slot has
// its notification showing, or when HasSkill is false for that skin. A displayed skin that the
// player doesn't own is then replaced by the hero's selected one; if none is selected, the display
// stays as it is.
void PopupCharacterDetailsHandler::ShowSkinInstances() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || m_DisplayedVariant == nullptr) return;
  const SkinCopySlot* first = nullptr;
  for (const engine::Ref<SkinCopySlot>& ref : m_SkinCopySlots) {
    const SkinCopySlot* copy = ref.Get();
    if (copy != nullptr && copy->m_SkinInstance && copy->m_SkinInstance->m_DefId == m_DisplayedVariant->m_Id) {
      first = copy;
      break;
    }
  }
  const engine::Object* badge = first != nullptr ? first->m_Notification.Get() : nullptr;
  if ((badge != nullptr && badge->ActiveSelf()) || !player->HasSkill(m_DisplayedVariant->m_Id)) SetupSkinSlots();
  const HeroDef* hero = m_DisplayedVariant->m_ParentHero.Get();
  if (hero != nullptr && !player->OwnsHeroVariant(m_DisplayedVariant->m_Id)) {
    if (const std::optional<Model::HeroId> selected = player->GetSelectedHeroId(hero->m_Id)) {
      SetDisplayedVariant(player->GetSelectedHeroVariant(hero->m_Id), selected);
    }
  }
  ui::kit::SetShown(m_ContainerSkins, true);
}

// Makes the copy on display the selected one. Two empty values count as the same, so a press on a
// hero without copies does nothing. The rebuild is needed because a tile learns whether it is the
// chosen one in its Setup.
void PopupCharacterDetailsHandler::OnSelectSkinButtonClicked() {
  const bool same =
      (m_SelectedSkin && m_CurrentHero && *m_SelectedSkin == *m_CurrentHero) || (!m_SelectedSkin && !m_CurrentHero);
  if (same) return;
  m_SelectedSkin = m_CurrentHero;
  SetupSkinSlots();
}

// Deselecting the picked slot also leaves m_CurrentSkinInstance empty, so nothing remains picked
// afterwards.
void PopupCharacterDetailsHandler::UnselectSkinCopies() {
  for (const engine::Ref<SkinCopySlot>& ref : m_SkinCopySlots) {
    if (SkinCopySlot* copy = ref.Get()) copy->SetSelected(false);
  }
}

// Chooses the where-to-get button for a skin the player lacks. An owned copy, a null variant or
// the hero's default skin returns before anything is touched, so the buttons and the stored action
// stay as they were. slotKind carries a SkinSelectorSlot::SlotKind as an int.
void PopupCharacterDetailsHandler::SetTextButtonShop(const HeroVariantDef* variant,
                                                     const std::optional<Model::HeroId>& hero, int slotKind) {
  if (hero || variant == nullptr) return;
  const HeroDef* parent = variant->m_ParentHero.Get();
  if (parent != nullptr && parent->m_DefaultVariant.m_Id == variant->m_Id) return;
  // Both targets are reset before one is set, so a press can't follow the source of the skin shown
  // before.
  m_ShopAction = nullptr;
  m_MarketVariantId.clear();
  const auto kind = static_cast<Kind>(slotKind);
  ui::kit::SetShown(m_ButtonShop, kind != Kind::MARKET);
  ui::kit::SetShown(m_ButtonMarketplace, kind == Kind::MARKET);
  switch (kind) {
    case Kind::PROGRESSION:
      ui::kit::SetText(m_ButtonShopText, GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_PROGRESSION"));
      // The lambda holds a bare this, which works because the action is stored in the same handler
      // it points to.
      m_ShopAction = [this] { VisitProgression(); };
      break;
    case Kind::SHOP:
      ui::kit::SetText(m_ButtonShopText, GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_SHOP"));
      m_ShopAction = [this] { VisitHeroesShop(); };
      break;
    case Kind::BATTLEPASS:
      ui::kit::SetText(m_ButtonShopText, GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_BATTLEPASS"));
      m_ShopAction = [this] { VisitHeroesBattlePass(); };
      break;
    case Kind::MARKET:
      m_MarketVariantId = variant->m_Id;
      break;
  }
}

void PopupCharacterDetailsHandler::OnShopButtonClicked() {
  // The action is empty while a marketplace skin is shown, since that case sets the variant id
  // instead.
  if (m_ShopAction) m_ShopAction();
}

void PopupCharacterDetailsHandler::OnMarketplaceButtonClicked() {
  if (!m_MarketVariantId.empty()) VisitHeroesMarketplace(m_MarketVariantId);
}

// Does nothing until the tutorials are done. A web3 build opens the skin's own page; other builds,
// or a missing authentication service, get a popup that says where to buy.
void PopupCharacterDetailsHandler::VisitHeroesMarketplace(const std::string& variantId) {
  if (!TutorialsDone()) return;
  const Authentication* auth = ui::kit::Seated(m_Authentication);
  if (auth != nullptr && auth->IsWeb3Build()) {
    if (const std::optional<std::string> url =
            AddressOf(ui::kit::Seated(m_ServerData), UrlKey::TOLK_COLLECTIBLE_STOCK, variantId)) {
      GameUtils::OpenMarketplaceUrl(*url);
    }
    // Returns even when no address was found, so a web3 build with an incomplete configuration
    // logs the error and doesn't show the popup meant for the other builds.
    return;
  }
  ShowErrorPopup(ui::kit::Seated(m_Popups), {"POPUPS/TID_TEXT_ERROR"},
                 GameUtils::TextId{"WEB3/TID_BUY_IN_MARKETPLACE"});
}

void PopupCharacterDetailsHandler::OpenMarketplace() {
  const net::ServerDataManager* server = ui::kit::Seated(m_ServerData);
  const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
  // The shop's front page takes no id, so the key is looked up directly and not through AddressOf,
  // which inserts one.
  const std::optional<std::string> url = config != nullptr ? config->GetURL(UrlKey::TOLK_SHOP) : std::nullopt;
  GameUtils::OpenMarketplaceUrl(url.value_or(""));
}

// ---- mint and collectible ------------------------------------------------------

bool PopupCharacterDetailsHandler::CanMintCurrentHero() const {
  if (!m_ShowWebWallet || !m_CurrentHero || m_CurrentHero->m_Collectible || m_DisplayedVariant == nullptr) return false;
  const HeroDef* hero = m_DisplayedVariant->m_ParentHero.Get();
  return hero == nullptr || hero->m_DefaultVariant.m_Id != m_DisplayedVariant->m_Id;
}

void PopupCharacterDetailsHandler::SetupMintButton() {
  const bool mintable = CanMintCurrentHero();
  ui::kit::SetShown(m_ButtonMint, mintable);
  if (!mintable) return;
  ui::kit::SetInteractable(m_ButtonMint, true);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  std::optional<std::string> pending;
  // A recorded mint changes the text but keeps the button pressable, because a press then opens
  // the mint's page instead of sending a request.
  const bool isPending =
      player != nullptr &&
      player->m_PendingMints.TryGetMint(Raid::CollectibleKind::HEROES, m_CurrentHero->m_Id.value_or(""), pending);
  ui::kit::SetText(m_ButtonMintText, GameUtils::GetTranslation(isPending ? "WEB3/TID_PENDING" : "WEB3/TID_MINT"));
}

void PopupCharacterDetailsHandler::OnMintButtonClicked() {
  // Checked again at the press, since the display or the wallet switch may have changed after the
  // button was set up. The warning names the copy's definition, its instance and whether it is
  // collectible.
  if (!CanMintCurrentHero()) {
    std::string line = "Trying to mint a non-mintable hero:";
    if (m_CurrentHero) {
      line.append(" ").append(m_CurrentHero->m_DefId.value_or(""));
      line.append(" ").append(m_CurrentHero->m_Id.value_or(""));
      line += m_CurrentHero->m_Collectible ? " (True)" : " (False)";
    }
    GetEngine().GetJournal().Warning("menus", line);
    return;
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  if (!player->IsTolk()) {
    ShowErrorPopup(ui::kit::Seated(m_Popups), {"POPUPS/TID_INFORMATION"}, GameUtils::TextId{"WEB3/TID_NEED_TOLK_ID"});
    return;
  }
  const std::string instanceId = m_CurrentHero->m_Id.value_or("");
  std::optional<std::string> pending;
  // A pending mint is finished on its page, so this branch sends nothing. The id is tested as well
  // because it goes into the address.
  if (player->m_PendingMints.TryGetMint(Raid::CollectibleKind::HEROES, instanceId, pending) && pending) {
    if (const std::optional<std::string> url = AddressOf(ui::kit::Seated(m_ServerData), UrlKey::TOLK_MINT, *pending))
      GameUtils::OpenMintUrl(*url);
    return;
  }
  // The button is locked and shows its loading mark before the request starts, so a second press
  // can't send another mint for the same copy. Both outcomes of MintHeroTask undo these three
  // settings.
  ui::kit::SetShown(m_ButtonMintText, false);
  ui::kit::SetShown(m_ButtonMintLoading, true);
  ui::kit::SetInteractable(m_ButtonMint, false);
  engine::StartTask(*this, MintHeroTask(instanceId, *m_CurrentHero));
}

// Takes its arguments by value because the coroutine keeps running after the press handler has
// returned, when m_CurrentHero may already name another copy.
engine::Task PopupCharacterDetailsHandler::MintHeroTask(std::string instanceId, Model::HeroId hero) {
  const auto reply = co_await net::Reply(net::InventoryApi::MintHero(instanceId, hero), net::PayloadRule::Optional);
  const Model::MintResponse* mint = reply.Success();
  if (mint == nullptr) {
    // An answer without a body reads as UNDEFINED here, and a success
    // without its mint keeps its own code.
    OnMintFailed(reply.emptyAnswer ? BackendResponseCode::UNDEFINED : reply.code);
    co_return;
  }
  // A missing address doesn't end the task: the backend has accepted the mint, so it is still
  // recorded below and a later press can try the page again.
  if (const std::optional<std::string> url =
          AddressOf(ui::kit::Seated(m_ServerData), UrlKey::TOLK_MINT, mint->mintId.value_or(""))) {
    GameUtils::OpenMintUrl(*url);
  }
  // The player is fetched after the wait, not carried across it. The entry is keyed by the
  // instance id from the answer, which is what SetupMintButton and the next press look up:
  // "b-gilded" leads to "mint-b-gilded".
  if (Model::PlayerData* owner = GameUtils::GetPlayerData()) {
    owner->m_PendingMints.AddMint(Raid::CollectibleKind::HEROES, mint->inGameId.value_or(""),
                                  mint->mintId.value_or(""));
  }
  ui::kit::SetText(m_ButtonMintText, GameUtils::GetTranslation("WEB3/TID_PENDING"));
  ui::kit::SetShown(m_ButtonMintText, true);
  ui::kit::SetShown(m_ButtonMintLoading, false);
  ui::kit::SetInteractable(m_ButtonMint, true);
}

// Puts the button back as it was before the press. No pending mint is recorded, so the next press
// sends a new request.
void PopupCharacterDetailsHandler::OnMintFailed(BackendResponseCode code) {
  ui::kit::SetShown(m_ButtonMintText, true);
  ui::kit::SetShown(m_ButtonMintLoading, false);
  ui::kit::SetInteractable(m_ButtonMint, true);
  ShowErrorPopup(ui::kit::Seated(m_Popups), {"POPUPS/TID_TEXT_ERROR"}, GameUtils::GetErrorText(code));
}

void PopupCharacterDetailsHandler::SetupCollectible() {
  const bool collectible = m_CurrentHero && m_CurrentHero->m_Collectible;
  ui::kit::SetShown(m_ButtonTracking, collectible);
  ui::kit::SetShown(m_ContainerCollectibleId, collectible);
  if (!collectible) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Raid::SkinInstanceData* copy = player != nullptr ? player->GetHeroInstance(m_CurrentHero) : nullptr;
  // The number falls back to 0 when the player's data has no such copy or the copy has no
  // collectible data, which shows as "#0"; number 17 shows as "#17".
  const std::int64_t number = copy != nullptr && copy->m_Collectible ? copy->m_Collectible->m_Number : 0;
  std::string text = "#";
  text.append(std::to_string(number));
  ui::kit::SetText(m_TextCollectibleId, text);
}

void PopupCharacterDetailsHandler::OnCollectibleIdClicked() {
  if (!m_CurrentHero) return;
  if (const std::optional<std::string> url =
          AddressOf(ui::kit::Seated(m_ServerData), UrlKey::TOLK_COLLECTIBLE_PAGE, m_CurrentHero->m_Id.value_or(""))) {
    GameUtils::OpenMarketplaceUrl(*url);
  }
}

// The selected tile's share of the list's height, worked out from fixed sizes and not from the
// layout: 30 at both ends, 75 per row and 180 per child. With two tiles in the first row, the
// second selected and the other rows empty, its top is at 30 + 75 + 180 = 285 of 645, about 0.44.
// Without a selection the result is 1.
float PopupCharacterDetailsHandler::GetHeroesScrollRectPosition() const {
  if (!m_SelectedSkin) return 1.0f;
  constexpr float kRowHeight = 75.0f;
  constexpr float kTileHeight = 180.0f;
  float height = 30.0f;
  float numerator = 0.0f;
  for (const engine::Ref<engine::Object>* row :
       {&m_OwnedContainerSkinSlots, &m_UnlockedContainerSkinSlots, &m_LockedContainerSkinSlots}) {
    // Added before the null check, so a missing row still counts with its 75.
    height += kRowHeight;
    const engine::Object* container = row->Get();
    if (container == nullptr) continue;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
      const SkinSelectorSlot* tile = container->Child(i).Get<SkinSelectorSlot>();
      if (tile != nullptr && tile->m_HeroId && *tile->m_HeroId == *m_SelectedSkin) numerator = height;
      // Children without a SkinSelectorSlot, such as the marketplace tile, take up height too and
      // push the later tiles down.
      height += kTileHeight;
    }
  }
  return numerator / (height + 30.0f);
}

}  // namespace menus
